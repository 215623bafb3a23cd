/*
 * Finds written files by comparing two snapshots of the folder, each a map from relative path to
 * stamp. The constructor takes the first one, and each Look replaces it with the one just read.
 */
#include "engine/core/FileWatcher.h"

#include <system_error>
#include <utility>

namespace engine {

FileWatcher::FileWatcher(std::filesystem::path folder, std::string_view extension)
    : m_folder(std::move(folder)), m_extension("." + std::string(extension)) {
  m_stamps = ReadStamps();
}

const std::vector<std::string>& FileWatcher::Look() {
  Stamps now = ReadStamps();
  m_changed.clear();
  for (const auto& [file, stamp] : now) {
    const auto before = m_stamps.find(file);
    // Any difference counts, not just a later time, so putting an older copy back is reported too.
    if (before == m_stamps.end() || !(before->second == stamp)) m_changed.push_back(file);
  }
  m_stamps = std::move(now);
  return m_changed;
}

// A file that goes while the folder is read (an editor replacing it) is left for the next look.
FileWatcher::Stamps FileWatcher::ReadStamps() const {
  Stamps stamps;
  std::error_code walk;
  for (std::filesystem::recursive_directory_iterator entry(m_folder, walk), end;
       !walk && entry != end; entry.increment(walk)) {
    // Kept apart from the walk's own code, so trouble with one file skips that file without ending
    // the walk.
    std::error_code type, written, size;
    const std::filesystem::path& path = entry->path();
    if (path.extension() != m_extension || !entry->is_regular_file(type)) continue;
    const Stamp stamp{entry->last_write_time(written), entry->file_size(size)};
    if (!written && !size)
      stamps.emplace(path.lexically_relative(m_folder).generic_string(), stamp);
  }
  return stamps;
}

}  // namespace engine
