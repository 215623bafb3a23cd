#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// What a loader is given: the file to read and the name the game asked for, so that its error
// lines can say which file is wrong.
struct AssetSource {
  std::filesystem::path path;
  std::string_view name;  // valid during the loader call only

  // Logs "<path>: <problem>", the form of every asset error, e.g. with the problem
  // "objects[3].speed: expected a number".
  void ReportError(std::string_view problem) const;
};

// Reads an asset of type T from its file; returns null after logging what is wrong (an exception
// that escapes is logged with the path and counts as null).
template <class T>
using Loader = std::function<std::shared_ptr<T>(const AssetSource& source)>;

// Loads game data by name from the assets folder through a loader registered per type, and
// keeps what it loaded until UnloadAll.
// A name is a path below the folder without the extension: "Levels/Level_3" reads
// "<root>/levels/Level_3.json" when T's loader is registered for "json". Folders are matched in
// lower case, the file name as given. A name that could leave the folder (empty, "..", absolute,
// a backslash, a colon, a NUL, an empty folder) is refused like a missing asset, and so is a
// file that is a link to somewhere outside the folder, or a folder or FIFO in place of a file.
// nlohmann::json is loadable from the start, from ".json" files through JsonFile.
// Main thread only, at load time: loading reads files and allocates.
class Resources {
 public:
  // The assets folder; drops everything loaded from the previous one. Until it is set, names
  // resolve against the working directory.
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& root();

  // Makes T loadable from files with the extension ("json", a leading dot is ignored). A later
  // registration for T replaces the loader and drops T's loaded assets.
  template <class T>
  static void RegisterLoader(std::string extension, Loader<T> loader) {
    RegisterErased(typeid(T), std::move(extension),
                   [loader = std::move(loader)](const AssetSource& source) {
                     return std::shared_ptr<const void>(loader(source));
                   });
  }

  // The asset, shared by every caller asking for the same T and name. Null, with the reason
  // logged as an error, when the name is refused, the file is missing, T has no loader or the
  // loader fails; failures are not remembered, so a file fixed meanwhile loads on the next call.
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view name) {
    return std::static_pointer_cast<const T>(LoadErased(typeid(T), name));
  }

  // Forgets every loaded asset: holders keep theirs, the next Load reads the file again.
  static void UnloadAll();
  // Reads a file below the root again ("levels/Level_3.json", as Load resolves names) for
  // every asset loaded from it, each through its type's loader. Only when all of them load do
  // they replace the loaded ones (holders keep theirs); otherwise every one loaded before stays
  // in use and the loaders' errors are in the log. True also when nothing was loaded from it.
  static bool ReloadFile(std::string_view relativeFile);

 private:
  using ErasedLoader = std::function<std::shared_ptr<const void>(const AssetSource&)>;
  static void RegisterErased(std::type_index type, std::string extension, ErasedLoader loader);
  static std::shared_ptr<const void> LoadErased(std::type_index type, std::string_view name);
};

}  // namespace engine
