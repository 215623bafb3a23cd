#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/app/sdl/WindowMemory.h"

namespace engine {

class SdlInputSource;

// How the window opens.
struct WindowOptions {
  std::string title = "Snakelocks";
  // Window units, for this run only; none: the size the last run left, else
  // WindowSize::DefaultFor the usable desktop of the display it opens on.
  std::optional<glm::ivec2> size;
};

// The desktop window with its OpenGL 3.3 core context. Owns SDL's video, audio, events and
// game-controller subsystems for the run. Main thread only.
class SdlWindow {
 public:
  // Opens the window, resizable, and makes its context current: at the asked size centred on
  // the first display, else as the preferences remember it (WindowPlacement). Null (with an
  // error line) when SDL or the context cannot be had. With no display to show a window on
  // (SDL's video fails, or only its offscreen and dummy drivers start, unless SDL_VIDEODRIVER
  // asked for them) the window is null too; when noDisplay is given it is set instead of
  // writing the line.
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, bool* noDisplay = nullptr);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Drains SDL's events: input goes to the source, F11 toggles fullscreen, a resize gives the
  // source the new sizes. Returns false once the window was closed or Escape pressed.
  bool PumpEvents(SdlInputSource& input);
  void SwapBuffers();
  void ToggleFullscreen();
  // Writes the window's placement to the preferences now (before they close at quit). A window
  // opened at an asked size writes nothing; otherwise moves, resizes and fullscreen switches are
  // written once the window has settled.
  void SavePlacement() { m_memory.Save(); }

  // Pixels the renderer draws (larger than the window on high-DPI screens); it follows resizes.
  glm::ivec2 drawableSize() const;
  // Window units, as the desktop and SDL's mouse events measure them.
  glm::ivec2 windowSize() const;

  // Called when the app goes to the background or loses focus (save preferences there).
  std::function<void()> onBackground;
  // Called for every event, after the window's own handling (audio device changes, ...).
  std::function<void(const SDL_Event&)> onEvent;

 private:
  SdlWindow(SDL_Window* window, SDL_GLContext context);
  void HandleWindowEvent(const SDL_WindowEvent& event);

  SDL_Window* m_window;
  SDL_GLContext m_context;
  bool m_open = true;
  WindowMemory m_memory;
};

}  // namespace engine
