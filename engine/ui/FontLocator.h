#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds font files on the machine at run time (the game ships none). Each search folder is
// looked in directly first; then each is searched through, subfolders included.
class FontLocator {
 public:
  // The folders searched, in order.
  static const std::vector<std::filesystem::path>& searchPaths();
  // Replaces the folders searched (a port with its own font folder; tests).
  static void SetSearchPaths(std::vector<std::filesystem::path> paths);
  // The folders of Debian's font packages and the usual font folders of desktops.
  static std::vector<std::filesystem::path> DefaultSearchPaths();
  // The first file with that name, or nothing. Touches the disk: call at start-up, not per frame.
  static std::optional<std::filesystem::path> Find(std::string_view fileName);
  // The search folders as one line for messages.
  static std::string DescribeSearchPaths();
};

}  // namespace engine
