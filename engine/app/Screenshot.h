#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Writes frames to PNG files.
class Screenshot {
 public:
  // rgba: width * height pixels of 4 bytes, bottom row first (as OpenGL reads them). Returns
  // false, with an error line naming the file, when it cannot be written.
  static bool WritePng(const std::filesystem::path& file, int width, int height,
                       const std::vector<std::uint8_t>& rgba);
};

}  // namespace engine
