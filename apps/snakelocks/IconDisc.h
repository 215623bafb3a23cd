#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace snakelocks {

// Cuts a square picture to the round badge a desktop shows as the program's icon: the picture
// inside a disc, a gold rim around it, and clear corners; both edges are smoothed over a pixel
// so the round reads cleanly at 48 pixels as well as at 256.
class IconDisc {
 public:
  // rgba: width * height pixels of 4 bytes, in either row order (the disc is symmetric).
  static void Cut(std::vector<std::uint8_t>& rgba, int width, int height);
  // Reads the PNG, cuts it and writes it back; false, with an error line, when the file
  // cannot be read or written.
  static bool CutFile(const std::filesystem::path& png);
};

}  // namespace snakelocks
