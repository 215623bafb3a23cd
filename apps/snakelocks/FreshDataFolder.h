#pragma once

#include <filesystem>
#include <string_view>

namespace snakelocks {

// A new, empty folder under the system's temporary folder, as a new install's data folder is;
// removed with everything in it when this goes.
class FreshDataFolder {
 public:
  // The folder's name starts with the prefix. Throws std::filesystem::filesystem_error when no
  // folder can be made.
  explicit FreshDataFolder(std::string_view prefix);
  ~FreshDataFolder();
  FreshDataFolder(const FreshDataFolder&) = delete;
  FreshDataFolder& operator=(const FreshDataFolder&) = delete;

  const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

}  // namespace snakelocks
