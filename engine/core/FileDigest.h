#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A fingerprint of what the files of a folder hold: 16 hex digits of a 64-bit FNV-1a hash over
// each regular file whose name ends in `extension` (in the folder and below it, in path order):
// its path relative to the folder, then its bytes. Two folders holding the same such files give
// the same text; a changed byte, a renamed, added or removed file gives another. A file that
// cannot be read counts by its name alone.
class FileDigest {
 public:
  static std::string OfFolder(const std::filesystem::path& folder, std::string_view extension);
};

}  // namespace engine
