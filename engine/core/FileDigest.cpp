/*
 * Hashes the matching files of a folder tree into one fixed-width hex text. OfFolder gets a sorted
 * list of relative paths, then feeds each path and its file's bytes into one running hash, so the
 * order of the calls is part of the result.
 */
#include "engine/core/FileDigest.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

namespace engine {

namespace {

constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

void Mix(std::uint64_t& hash, const char* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    // The cast keeps a byte of 0x80 or above from being sign-extended where char is signed, which
    // would change the upper bits of the hash.
    hash = (hash ^ static_cast<unsigned char>(bytes[i])) * kPrime;
  }
}

// The separator keeps "ab" + "c" apart from "a" + "bc".
void MixText(std::uint64_t& hash, std::string_view text) {
  Mix(hash, text.data(), text.size());
  Mix(hash, "", 1);
}

void MixFile(std::uint64_t& hash, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<char, 8192> buffer{};
  // The last, short read fails but still delivers bytes, so gcount is tested too: 10000 bytes come
  // as 8192, then 1808.
  while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
    Mix(hash, buffer.data(), static_cast<std::size_t>(in.gcount()));
  }
}

std::vector<std::filesystem::path> FilesEndingIn(const std::filesystem::path& folder,
                                                 std::string_view extension) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (it->is_regular_file(error) && name.ends_with(extension)) {
      files.push_back(std::filesystem::relative(it->path(), folder, error));
    }
  }
  // Directory iteration has no specified order; without the sort equal folders could give
  // different digests.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::string FileDigest::OfFolder(const std::filesystem::path& folder, std::string_view extension) {
  std::uint64_t hash = kOffsetBasis;
  for (const std::filesystem::path& file : FilesEndingIn(folder, extension)) {
    MixText(hash, file.generic_string());
    MixFile(hash, folder / file);
  }
  // Sixteen hex digits and the terminating zero.
  std::array<char, 17> text{};
  std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(hash));
  return text.data();
}

}  // namespace engine
