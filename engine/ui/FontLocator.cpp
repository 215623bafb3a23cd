/*
 * Looks a font file name up in a replaceable list of folders, held in one function-local static
 * that starts as the default paths on first use. Find makes two passes over it, a direct check in
 * each folder and then a recursive walk, so a direct hit in a later folder wins over a nested one
 * in an earlier folder.
 */
#include "engine/ui/FontLocator.h"

#include <string>
#include <system_error>
#include <utility>

namespace engine {
namespace {

std::vector<std::filesystem::path>& Paths() {
  static std::vector<std::filesystem::path> paths = FontLocator::DefaultSearchPaths();
  return paths;
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::optional<std::filesystem::path> FindBelow(const std::filesystem::path& folder,
                                               std::string_view fileName) {
  std::error_code error;
  // With an error code, a missing folder does not throw; it counts as holding no match.
  std::filesystem::recursive_directory_iterator it(
      folder, std::filesystem::directory_options::skip_permission_denied, error);
  if (error) return std::nullopt;
  for (const std::filesystem::recursive_directory_iterator end; it != end; it.increment(error)) {
    if (error) return std::nullopt;
    // The whole name must match, case included. The walk's order is unspecified, so which of
    // several equal names is returned is not fixed.
    if (it->path().filename() == fileName && IsFile(it->path())) return it->path();
  }
  return std::nullopt;
}

}  // namespace

const std::vector<std::filesystem::path>& FontLocator::searchPaths() {
  return Paths();
}

void FontLocator::SetSearchPaths(std::vector<std::filesystem::path> paths) {
  Paths() = std::move(paths);
}

std::vector<std::filesystem::path> FontLocator::DefaultSearchPaths() {
  return {"/usr/share/fonts/truetype/dejavu",
          "/usr/share/fonts/TTF",
          "/usr/share/fonts/dejavu",
          "/usr/local/share/fonts",
          "/usr/share/fonts",
          "/Library/Fonts",
          "C:/Windows/Fonts"};
}

std::optional<std::filesystem::path> FontLocator::Find(std::string_view fileName) {
  for (const std::filesystem::path& folder : Paths()) {
    // An absolute fileName replaces the folder here, so it is then checked as it stands.
    std::filesystem::path candidate = folder / fileName;
    if (IsFile(candidate)) return candidate;
  }
  for (const std::filesystem::path& folder : Paths()) {
    if (auto found = FindBelow(folder, fileName)) return found;
  }
  return std::nullopt;
}

std::string FontLocator::DescribeSearchPaths() {
  std::string text;
  for (const std::filesystem::path& folder : Paths()) {
    if (!text.empty()) text += ", ";
    text += folder.string();
  }
  return text.empty() ? "no folders" : text;
}

}  // namespace engine
