#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/app/sdl/SdlInputSource.h"
#include "engine/app/sdl/SdlWindow.h"

namespace engine {

class Application;
class GlBackend;

// What a windowed run does besides playing.
struct WindowedRunOptions {
  int maxFrames = 0;  // 0: until the window closes
  // Writes a PNG of the first frame drawn at or after this many seconds of frame time (real,
  // or fixed when frames are fixed), then quits; a paused game is photographed too.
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
// and gamepad haptics. Screen follows the window's drawable size (not its size in window
// units, which is smaller on high-DPI screens) from the moment the window opens, and so does
// the backend's viewport when the window is resized.
class WindowedRunner {
 public:
  // Opens the window and hands the application its input and devices; Screen takes the
  // drawable size, so a scene loaded afterwards is laid out for the window from its first
  // frame. Null when there is no window, with failure saying why (NoDisplay or Failed).
  static std::unique_ptr<WindowedRunner> Open(Application& app, const WindowOptions& window,
                                              WindowedRunResult& failure);
  // Has the window write its placement, shuts the application down (which writes the
  // preferences) while the window's context still exists, takes its devices back, then closes
  // the window.
  ~WindowedRunner();
  WindowedRunner(const WindowedRunner&) = delete;
  WindowedRunner& operator=(const WindowedRunner&) = delete;

  // Plays the loaded scene until the window closes, a quit is asked for, maxFrames have run
  // or the screenshot is written.
  WindowedRunResult Run(const WindowedRunOptions& options);

 private:
  WindowedRunner(Application& app, std::unique_ptr<SdlWindow> window);
  // Screen and the backend take the drawable's size when it changed; a minimised window
  // (0 pixels) keeps the last size.
  void FollowDrawableSize();
  bool TakeScreenshot(const std::filesystem::path& file) const;

  Application& m_app;
  std::unique_ptr<SdlWindow> m_window;
  SdlInputSource m_input;
  GlBackend* m_gl;  // owned by the application
  glm::ivec2 m_drawable;
};

}  // namespace engine
