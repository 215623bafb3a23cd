/*
 * Keeps a folder named by process id, so that processes running side by side do not overwrite each
 * other's input.
 */
#include "fuzz/ScratchFolder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace snakelocks::fuzz {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
    : m_path(fs::temp_directory_path() / ("snakelocks-fuzz-" + std::to_string(::getpid()))) {
  fs::create_directories(m_path);
}

ScratchFolder::~ScratchFolder() {
  // With an error code a failed removal does not throw, which in a destructor would end the
  // program.
  std::error_code ignored;
  fs::remove_all(m_path, ignored);
}

fs::path ScratchFolder::Write(std::string_view name, const std::uint8_t* data,
                              std::size_t size) const {
  fs::path file = m_path / name;
  std::FILE* out = std::fopen(file.c_str(), "wb");
  const bool written = out != nullptr && std::fwrite(data, 1, size, out) == size;
  // Closing flushes buffered bytes, so a failed write may show only here; an opened file is closed
  // even after a short write.
  if (out == nullptr || std::fclose(out) != 0 || !written) {
    // Without its file the target would test nothing.
    std::perror(file.c_str());
    std::abort();
  }
  return file;
}

void ScratchFolder::Clear() const {
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(m_path, ignored)) {
    fs::remove_all(entry.path(), ignored);
  }
}

}  // namespace snakelocks::fuzz
