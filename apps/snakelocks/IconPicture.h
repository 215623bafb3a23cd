#pragma once

#include <filesystem>

namespace snakelocks {

// The program's icon (--icon): the gorgon's icon scene drawn by the game's own renderer in a
// square window of the size asked for, cut to a round badge and written as a PNG. It runs in
// frames of 1/60 s from a fixed seed, so every run draws the same picture, and in a fresh data
// folder, so it touches no save.
class IconPicture {
 public:
  // Icon sides the flag accepts, in pixels.
  static constexpr int kSmallestSide = 16;
  static constexpr int kLargestSide = 1024;
  static constexpr int kDefaultSide = 256;

  // Returns the program's exit code: 0 when the PNG was written; 1 with a line saying why
  // otherwise (no display: run it under xvfb-run).
  static int Render(const std::filesystem::path& png, int side,
                    const std::filesystem::path& assetsDir);
};

}  // namespace snakelocks
