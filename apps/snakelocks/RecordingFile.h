#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "apps/snakelocks/Recording.h"

namespace snakelocks {

// The file of a recording: one JSON object with "format", "version" (of this layout), "game"
// (the program's version, since another build may play the same input differently), "data" (the
// digest of the game data it was recorded with), "seed", "frameSeconds", "level", "preferences",
// "frameCount" and "frames". A frame is
// [width, height, mouseX, mouseY, buttons, [keys held], [[finger, x, y], ...],
// [stickX, stickY, padButtons], focused]: the screen in pixels, the mouse, the bits of the held
// buttons, the KeyCode numbers held, the contacts that are down, the gamepad (its left stick,
// -1..1, and the bits of its held GamepadButtons) and whether the window had the focus (1 or 0).
// Numbers come back bit for bit.
class RecordingFile {
 public:
  static constexpr int kVersion = 3;

  // Writes the recording over the file; false with a line naming the file in `problem` when it
  // cannot be written.
  static bool Write(const Recording& recording, const std::filesystem::path& file,
                    std::string& problem);
  // The file's recording; nullopt with a line in `problem` naming the file and the fault when it
  // is not a recording, is of another version or of another game build, is cut short, holds a
  // value out of its range or another number of frames than it says.
  static std::optional<Recording> Read(const std::filesystem::path& file, std::string& problem);
};

}  // namespace snakelocks
