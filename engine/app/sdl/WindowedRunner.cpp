#include "engine/app/sdl/WindowedRunner.h"

#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screenshot.h"
#include "engine/app/sdl/SdlInputSource.h"
#include "engine/app/sdl/SdlWindow.h"
#include "engine/audio/sdl/SdlMixerAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/platform/sdl/SdlGamepadHaptics.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlBackend.h"

namespace engine {

namespace {

bool TakeScreenshot(const GlBackend& backend, const std::filesystem::path& file) {
  std::vector<std::uint8_t> rgba;
  if (!backend.ReadPixels(rgba)) {
    Log::Error("screenshot: the frame could not be read back");
    return false;
  }
  return Screenshot::WritePng(file, Screen::width(), Screen::height(), rgba);
}

}  // namespace

WindowedRunResult WindowedRunner::Run(Application& app, const WindowedRunOptions& options) {
  bool noDisplay = false;
  std::unique_ptr<SdlWindow> window = SdlWindow::Open({}, &noDisplay);
  if (!window) return noDisplay ? WindowedRunResult::NoDisplay : WindowedRunResult::Failed;
  SdlInputSource input;
  app.SetInputSource(&input);
  glm::ivec2 drawable = window->drawableSize();
  Screen::SetSize(drawable.x, drawable.y);
  auto backend = std::make_unique<GlBackend>(drawable.x, drawable.y);
  GlBackend& gl = *backend;
  app.SetRenderBackend(std::move(backend));
  std::unique_ptr<AudioBackend> audio = SdlMixerAudioBackend::CreateOrSilent();
  AudioBackend* audioDevice = audio.get();
  app.SetAudioBackend(std::move(audio));
  app.SetHapticsBackend(SdlGamepadHaptics::Create());
  window->onBackground = [] { PlayerPrefs::Save(); };
  window->onEvent = [audioDevice](const SDL_Event& event) {
    if (event.type == SDL_AUDIODEVICEREMOVED && event.adevice.iscapture == 0) {
      audioDevice->OnDeviceRemoved();
    }
  };

  bool written = true;
  for (int frame = 0; options.maxFrames == 0 || frame < options.maxFrames; ++frame) {
    if (!window->PumpEvents(input) || Application::quitRequested()) break;
    if (const glm::ivec2 size = window->drawableSize(); size != drawable) {
      drawable = size;
      Screen::SetSize(size.x, size.y);
      gl.Resize(size.x, size.y);
    }
    app.RunFrame();
    if (options.screenshotFile && Time::time() >= options.screenshotAtSeconds) {
      written = TakeScreenshot(gl, *options.screenshotFile);
      break;
    }
    window->SwapBuffers();
  }
  // The GL backend and the devices go while the window and its context still exist.
  app.Shutdown();
  app.SetRenderBackend(nullptr);
  app.SetAudioBackend(nullptr);
  app.SetHapticsBackend(nullptr);
  app.SetInputSource(nullptr);
  return written ? WindowedRunResult::Done : WindowedRunResult::Failed;
}

}  // namespace engine
