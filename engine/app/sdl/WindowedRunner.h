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

// How a windowed run ended.
enum class WindowedRunResult {
  Done,
  NoDisplay,  // nothing to show a window on; nothing was logged, the program words it
  Failed,     // with an error line: no OpenGL context, or the screenshot was not written
};

// Runs an application in the desktop window: SDL input, the OpenGL backend, SDL_mixer audio
// and gamepad haptics.
class WindowedRunner {
 public:
  static WindowedRunResult Run(Application& app, const WindowedRunOptions& options);
};

}  // namespace engine
