#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Tells which files of a folder (and the folders below it) were written since the last look,
// by their modification time and size. Only files whose names end in the extension count, so an
// editor's backup and swap files do not. A look reads the folder and allocates: look now and
// then (once a second), not every frame.
class FileWatcher {
 public:
  // Takes a first look, so the files as they are now count as seen; extension as in "json".
  FileWatcher(std::filesystem::path folder, std::string_view extension);

  // The files written or added since the previous look, below the folder with '/' between
  // folders ("levels/Level_3.json"), in name order; valid until the next look. Removed files
  // are forgotten, not reported.
  const std::vector<std::string>& Look();

 private:
  struct Stamp {
    std::filesystem::file_time_type written;
    std::uintmax_t size;
    bool operator==(const Stamp&) const = default;
  };
  using Stamps = std::map<std::string, Stamp>;

  Stamps ReadStamps() const;

  std::filesystem::path m_folder;
  std::string m_extension;
  Stamps m_stamps;
  std::vector<std::string> m_changed;
};

}  // namespace engine
