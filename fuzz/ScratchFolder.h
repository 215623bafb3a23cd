#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace snakelocks::fuzz {

// The folder of one fuzzing process, for the readers that take a path: each input is written
// to the same file in it. It lies below the temporary folder ($TMPDIR) and goes when the
// process ends normally.
class ScratchFolder {
 public:
  // Makes <temporary folder>/snakelocks-fuzz-<pid>.
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The file of that name in the folder, holding the bytes given, over what it held.
  std::filesystem::path Write(std::string_view name, const std::uint8_t* data,
                              std::size_t size) const;
  // Removes everything in the folder, for readers that leave files beside theirs.
  void Clear() const;

  const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

}  // namespace snakelocks::fuzz
