/*
 * Ties one application to one SDL window for the length of a run. Opening makes the window first,
 * and the constructor then hands the application its input, render, audio and haptics devices.
 * Each pass of the loop pumps events, follows the drawable size, runs a frame, may photograph it,
 * and swaps. The destructor takes the devices back in its body, before the window member is
 * destroyed. m_gl is a plain pointer into a backend the application owns, so it must not be used
 * once that backend is replaced.
 */
#include "engine/app/sdl/WindowedRunner.h"

#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screenshot.h"
#include "engine/audio/sdl/SdlMixerAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/platform/sdl/SdlGamepadHaptics.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlBackend.h"

namespace engine {

std::unique_ptr<WindowedRunner> WindowedRunner::Open(Application& app, const WindowOptions& window,
                                                     WindowedRunResult& failure) {
  bool noDisplay = false;
  std::unique_ptr<SdlWindow> opened = SdlWindow::Open(window, &noDisplay);
  if (!opened) {
    failure = noDisplay ? WindowedRunResult::NoDisplay : WindowedRunResult::Failed;
    return nullptr;
  }
  // The constructor is private, which std::make_unique cannot reach, hence the plain new.
  return std::unique_ptr<WindowedRunner>(new WindowedRunner(app, std::move(opened)));
}

// The size is read through m_window, as the window parameter is already moved from; this relies on
// m_window being declared before m_drawable.
WindowedRunner::WindowedRunner(Application& app, std::unique_ptr<SdlWindow> window)
    : m_app(app), m_window(std::move(window)), m_drawable(m_window->drawableSize()) {
  m_app.SetInputSource(&m_input);
  Screen::SetSize(m_drawable.x, m_drawable.y);
  auto backend = std::make_unique<GlBackend>(m_drawable.x, m_drawable.y);
  m_gl = backend.get();
  m_app.SetRenderBackend(std::move(backend));
  std::unique_ptr<AudioBackend> audio = SdlMixerAudioBackend::CreateOrSilent();
  // Taken before the move, because the event callback below outlives this local owner.
  AudioBackend* audioDevice = audio.get();
  m_app.SetAudioBackend(std::move(audio));
  m_app.SetHapticsBackend(SdlGamepadHaptics::Create());
  m_window->onBackground = [] { PlayerPrefs::Save(); };
  m_window->onEvent = [audioDevice](const SDL_Event& event) {
    // iscapture is 0 for an output device, so unplugging a microphone is ignored.
    if (event.type == SDL_AUDIODEVICEREMOVED && event.adevice.iscapture == 0) {
      audioDevice->OnDeviceRemoved();
    }
  };
}

WindowedRunner::~WindowedRunner() {
  // However the run ended (closed, Escape, a signal, the frames done), into the last commit.
  m_window->SavePlacement();
  m_app.Shutdown();
  // Members are destroyed after this body, so m_window and m_input are still alive while the
  // application lets go of its devices.
  m_app.SetRenderBackend(nullptr);
  m_app.SetAudioBackend(nullptr);
  m_app.SetHapticsBackend(nullptr);
  m_app.SetInputSource(nullptr);
}

WindowedRunResult WindowedRunner::Run(const WindowedRunOptions& options) {
  for (int frame = 0; options.maxFrames == 0 || frame < options.maxFrames; ++frame) {
    // Tested before the frame, so a quit asked for during a frame takes effect after that frame
    // has been swapped.
    if (!m_window->PumpEvents(m_input) || Application::quitRequested()) break;
    FollowDrawableSize();
    m_app.RunFrame();
    // Counted in real (or fixed) frame time, so a paused game is photographed too.
    if (options.screenshotFile && Time::unscaledTime() >= options.screenshotAtSeconds) {
      // Read before SwapBuffers, since a swap leaves the back buffer's contents undefined.
      return TakeScreenshot(*options.screenshotFile) ? WindowedRunResult::Done
                                                     : WindowedRunResult::Failed;
    }
    m_window->SwapBuffers();
  }
  return WindowedRunResult::Done;
}

void WindowedRunner::FollowDrawableSize() {
  const glm::ivec2 size = m_window->drawableSize();
  if (size == m_drawable || size.x < 1 || size.y < 1) return;
  m_drawable = size;
  Screen::SetSize(size.x, size.y);
  m_gl->Resize(size.x, size.y);
}

bool WindowedRunner::TakeScreenshot(const std::filesystem::path& file) const {
  std::vector<std::uint8_t> rgba;
  if (!m_gl->ReadPixels(rgba)) {
    Log::Error("screenshot: the frame could not be read back");
    return false;
  }
  return Screenshot::WritePng(file, m_gl->width(), m_gl->height(), rgba);
}

}  // namespace engine
