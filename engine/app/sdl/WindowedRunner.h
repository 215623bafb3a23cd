#pragma once

#include <filesystem>
#include <optional>

namespace engine {

class Application;

// What a windowed run does besides playing.
struct WindowedRunOptions {
  int maxFrames = 0;  // 0: until the window closes
  // Writes a PNG of the first frame drawn at or after this game time, then quits.
  std::optional<std::filesystem::path> screenshotFile;
  float screenshotAtSeconds = 0.0f;
};

// Runs an application in the desktop window: SDL input, the OpenGL backend, SDL_mixer audio
// and gamepad haptics. Returns false (with an error line) when no window could be opened or
// the screenshot could not be written.
class WindowedRunner {
 public:
  static bool Run(Application& app, const WindowedRunOptions& options);
};

}  // namespace engine
