#include "engine/app/sdl/SdlWindow.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/app/sdl/GlContextChoice.h"
#include "engine/app/sdl/SdlInputSource.h"
#include "engine/app/sdl/WindowSize.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr Uint32 kSubsystems =
    SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
// The window opens centred on this display and is sized for it.
constexpr int kDisplay = 0;

void RequestCoreContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, 0);
}

void WaylandLineToDebugLog(const char* format, va_list args) {
  char line[512];
  std::vsnprintf(line, sizeof(line), format, args);
  Log::Debug(std::string("window: wayland: ") + line);
}

// Without a valid XDG_RUNTIME_DIR libwayland cannot connect, yet SDL's probe of it prints an
// error line of its own on every start without a display: that line goes to the debug log.
// The handler is set in the library SDL loads next, so it stays loaded.
void QuietHopelessWaylandProbe() {
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  if (runtimeDir != nullptr && runtimeDir[0] == '/') return;
  void* wayland = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
  if (wayland == nullptr) return;
  using Handler = void (*)(const char*, va_list);
  auto setHandler =
      reinterpret_cast<void (*)(Handler)>(dlsym(wayland, "wl_log_set_handler_client"));
  if (setHandler != nullptr) setHandler(&WaylandLineToDebugLog);
}

// SDL falls back to these where there is no screen: a window there is seen by nobody.
bool IsInvisible(const char* videoDriver) {
  return videoDriver != nullptr &&
         (std::strcmp(videoDriver, "offscreen") == 0 || std::strcmp(videoDriver, "dummy") == 0);
}

void ReportNoDisplay(bool* noDisplay, const std::string& reason) {
  if (noDisplay != nullptr) {
    *noDisplay = true;
    return;
  }
  Log::Error("window: no display to open a window on (" + reason + ")");
}

// The display's desktop less taskbars and panels, else its whole desktop; zero when SDL knows
// neither.
glm::ivec2 UsableDesktop(int display) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) == 0) return {usable.w, usable.h};
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(display, &desktop) == 0) return {desktop.w, desktop.h};
  return {0, 0};
}

// An asked-for size opens centred and windowed, and is that run's own; otherwise the window
// opens as the last run left it.
WindowPlacement OpeningPlacement(const WindowOptions& options) {
  if (options.size) return {*options.size, std::nullopt, false};
  return WindowPlacement::Remembered(WindowPlacement::Displays(),
                                     WindowSize::DefaultFor(UsableDesktop(kDisplay)));
}

// Adaptive vsync where the driver offers it, plain vsync otherwise.
void EnableVsync() {
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, bool* noDisplay) {
  QuietHopelessWaylandProbe();
  // Audio may be missing on a server; the game then runs silent, so only video is required.
  if (SDL_Init(kSubsystems) != 0 && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    ReportNoDisplay(noDisplay, std::string("SDL could not start: ") + SDL_GetError());
    return nullptr;
  }
  // Asked for by name (SDL_VIDEODRIVER), an invisible driver is meant: a test's choice.
  const char* videoDriver = SDL_GetCurrentVideoDriver();
  if (IsInvisible(videoDriver) && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
    ReportNoDisplay(noDisplay, std::string("SDL found only its ") + videoDriver + " video driver");
    SDL_Quit();
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  RequestCoreContext();
  const WindowPlacement placement = OpeningPlacement(options);
  const glm::ivec2 at =
      placement.position.value_or(glm::ivec2(SDL_WINDOWPOS_CENTERED_DISPLAY(kDisplay)));
  const GlContextChoice::Made made =
      GlContextChoice::Make(options.title.c_str(), [&](const char* title, Uint32 flags) {
        return SDL_CreateWindow(
            title, at.x, at.y, placement.size.x, placement.size.y,
            flags | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
      });
  SDL_Window* window = made.window;
  if (window == nullptr) {
    ReportNoDisplay(noDisplay, std::string("cannot open a window: ") + SDL_GetError());
    SDL_Quit();
    return nullptr;
  }
  SDL_GLContext context = made.context;
  if (context == nullptr) {
    Log::Error(std::string("window: no OpenGL 3.3 core context: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  EnableVsync();
  auto opened = std::unique_ptr<SdlWindow>(new SdlWindow(window, context));
  if (!options.size) opened->m_memory = WindowMemory(placement);
  if (placement.fullscreen) opened->ToggleFullscreen();
  return opened;
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_GLContext context)
    : m_window(window), m_context(context) {
}

SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(m_context);
  SDL_DestroyWindow(m_window);
  SDL_Quit();
}

glm::ivec2 SdlWindow::drawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
  return size;
}

glm::ivec2 SdlWindow::windowSize() const {
  glm::ivec2 size;
  SDL_GetWindowSize(m_window, &size.x, &size.y);
  return size;
}

void SdlWindow::ToggleFullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(m_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  m_memory.NoteFullscreen(!fullscreen, SDL_GetTicks64());
}

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_CLOSE) m_open = false;
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST && onBackground) onBackground();
  m_memory.Follow(m_window, event, SDL_GetTicks64());
}

bool SdlWindow::PumpEvents(SdlInputSource& input) {
  input.SetViewport(windowSize(), drawableSize());
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        m_open = false;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        if (onBackground) onBackground();
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        // Later events of this batch are converted with the new sizes.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          input.SetViewport(windowSize(), drawableSize());
        }
        break;
      case SDL_KEYDOWN:
        if (event.key.repeat != 0) break;
        if (event.key.keysym.scancode == SDL_SCANCODE_F11) ToggleFullscreen();
        if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) m_open = false;
        break;
      default:
        break;
    }
    input.HandleEvent(event);
    if (onEvent) onEvent(event);
  }
  m_memory.SaveIfSettled(SDL_GetTicks64());
  return m_open;
}

void SdlWindow::SwapBuffers() {
  SDL_GL_SwapWindow(m_window);
}

}  // namespace engine
