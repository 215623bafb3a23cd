#include "engine/core/Resources.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct RegisteredLoader {
  std::string extension;
  std::function<std::shared_ptr<const void>(const AssetSource&)> load;
};

// Keyed by the file below the root, so names differing only in folder case share one asset.
using AssetKey = std::pair<std::type_index, std::string>;

// The name is the first one asked for, so that a reload's errors read as the load's did.
struct LoadedAsset {
  std::string name;
  std::shared_ptr<const void> asset;
};

struct Registry {
  std::filesystem::path root;
  std::unordered_map<std::type_index, RegisteredLoader> loaders;
  std::map<AssetKey, LoadedAsset> loaded;
};

std::shared_ptr<const void> LoadJson(const AssetSource& source) {
  auto document = JsonFile::Read(source.path);
  if (!document) return nullptr;
  return std::make_shared<const nlohmann::json>(std::move(*document));
}

Registry& TheRegistry() {
  static Registry registry = [] {
    Registry withBuiltIns;
    withBuiltIns.loaders.emplace(typeid(nlohmann::json), RegisteredLoader{"json", LoadJson});
    return withBuiltIns;
  }();
  return registry;
}

// The name in quotes, with bytes a terminal would not show (a NUL above all) written as \xNN.
std::string Quoted(std::string_view name) {
  static constexpr std::array<char, 17> kHex{"0123456789abcdef"};
  std::string text = "\"";
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F) {
      text += "\\x";
      text += kHex[byte >> 4];
      text += kHex[byte & 0xF];
    } else {
      if (c == '"' || c == '\\') text += '\\';
      text += c;
    }
  }
  return text + "\"";
}

bool StaysInsideRoot(std::string_view name) {
  static constexpr std::string_view kForbidden("\\:\0", 3);
  return !name.empty() && name.front() != '/' && name.back() != '/' &&
         name.find_first_of(kForbidden) == std::string_view::npos &&
         name.find("..") == std::string_view::npos && name.find("//") == std::string_view::npos &&
         !std::filesystem::path(name).has_root_path();
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// "Levels/Level_3" -> "levels/Level_3.json": folders lower case, the file name as given.
std::string RelativeFile(std::string_view name, std::string_view extension) {
  std::string file(name);
  const std::size_t fileNameStart = file.rfind('/') + 1;  // npos + 1 is 0: no folder
  std::transform(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(fileNameStart),
                 file.begin(), AsciiLower);
  file += '.';
  file += extension;
  return file;
}

// Where a link along the file's path leads out of the root: a file the folder only points at
// belongs to someone else and is refused. Empty when it stays inside (or cannot be resolved,
// which the open then reports).
std::filesystem::path TargetOutside(const std::filesystem::path& root,
                                    const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path realRoot =
      std::filesystem::weakly_canonical(std::filesystem::absolute(root, error), error);
  const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
  if (error) return {};
  const auto rootEnd =
      std::mismatch(realRoot.begin(), realRoot.end(), target.begin(), target.end()).first;
  return rootEnd == realRoot.end() || rootEnd->empty() ? std::filesystem::path() : target;
}

// True, after logging it, when the source's file is a link to somewhere outside the root.
bool LinksOutOfRoot(const std::filesystem::path& root, const AssetSource& source) {
  const std::filesystem::path outside = TargetOutside(root, source.path);
  if (outside.empty()) return false;
  Log::Error("Resources: refused asset " + Quoted(source.name) + ": " + source.path.string() +
             " links to " + outside.string() + ", outside the assets folder");
  return true;
}

std::shared_ptr<const void> RunLoader(const RegisteredLoader& loader, const AssetSource& source) {
  // Game loaders read documents with accessors that throw on a wrong type; a bad asset must
  // not take the game down with it.
  try {
    return loader.load(source);
  } catch (const std::exception& error) {
    source.ReportError(error.what());
    return nullptr;
  }
}

}  // namespace

void AssetSource::ReportError(std::string_view problem) const {
  Log::Error(path.string() + ": " + std::string(problem));
}

void Resources::SetRoot(std::filesystem::path root) {
  Registry& registry = TheRegistry();
  registry.root = std::move(root);
  registry.loaded.clear();
}

const std::filesystem::path& Resources::root() {
  return TheRegistry().root;
}

void Resources::UnloadAll() {
  TheRegistry().loaded.clear();
}

void Resources::RegisterErased(std::type_index type, std::string extension, ErasedLoader loader) {
  if (extension.starts_with('.')) extension.erase(0, 1);
  Registry& registry = TheRegistry();
  registry.loaders.insert_or_assign(type,
                                    RegisteredLoader{std::move(extension), std::move(loader)});
  std::erase_if(registry.loaded, [type](const auto& entry) { return entry.first.first == type; });
}

std::shared_ptr<const void> Resources::LoadErased(std::type_index type, std::string_view name) {
  if (!StaysInsideRoot(name)) {
    Log::Error("Resources: refused asset name " + Quoted(name));
    return nullptr;
  }
  Registry& registry = TheRegistry();
  const auto loader = registry.loaders.find(type);
  if (loader == registry.loaders.end()) {
    Log::Error("Resources: no loader registered for asset " + Quoted(name) + " (type " +
               type.name() + ")");
    return nullptr;
  }
  AssetKey key{type, RelativeFile(name, loader->second.extension)};
  if (const auto found = registry.loaded.find(key); found != registry.loaded.end()) {
    return found->second.asset;
  }
  const AssetSource source{registry.root / key.second, name};
  if (LinksOutOfRoot(registry.root, source)) return nullptr;
  std::error_code error;
  const std::filesystem::file_type fileType = std::filesystem::status(source.path, error).type();
  if (fileType != std::filesystem::file_type::regular) {
    // A folder or a FIFO is never opened: reading a FIFO waits for a writer for ever.
    const bool missing = fileType == std::filesystem::file_type::not_found;
    Log::Error("Resources: " + std::string(missing ? "missing" : "refused") + " asset " +
               Quoted(name) + " (" + (missing ? "looked for " : "not a regular file: ") +
               source.path.string() + ")");
    return nullptr;
  }
  auto asset = RunLoader(loader->second, source);
  if (asset != nullptr)
    registry.loaded.emplace(std::move(key), LoadedAsset{std::string(name), asset});
  return asset;
}

bool Resources::ReloadFile(std::string_view relativeFile) {
  Registry& registry = TheRegistry();
  const std::filesystem::path path = registry.root / relativeFile;
  std::vector<std::pair<LoadedAsset*, std::shared_ptr<const void>>> fresh;
  bool loadedAll = true;
  for (auto& [key, loaded] : registry.loaded) {
    if (key.second != relativeFile) continue;
    const AssetSource source{path, loaded.name};
    std::shared_ptr<const void> asset = LinksOutOfRoot(registry.root, source)
                                            ? nullptr
                                            : RunLoader(registry.loaders.at(key.first), source);
    loadedAll = loadedAll && asset != nullptr;
    fresh.emplace_back(&loaded, std::move(asset));
  }
  if (!loadedAll) return false;
  for (auto& [loaded, asset] : fresh) loaded->asset = std::move(asset);
  return true;
}

}  // namespace engine
