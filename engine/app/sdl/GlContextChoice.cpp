/*
 * Makes a window and its OpenGL context in at most two tries, the first with samples and the
 * second without. Attempt builds a hidden pair, Make judges it by its context and renderer, and
 * then either Close frees it or Kept titles it and hands it to the caller.
 */
#include "engine/app/sdl/GlContextChoice.h"

#include <epoxy/gl.h>

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/gl/GlDriver.h"

namespace engine {

namespace {

// SDL reads these attributes when the window is created, so they must be set before makeWindow
// runs. A count of 0 clears both, undoing an earlier try's request.
void AskForSamples(int samples) {
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

// A window and its current context with that many samples asked for; what SDL refused stays
// null.
GlContextChoice::Made Attempt(const GlContextChoice::WindowMaker& makeWindow, int samples) {
  AskForSamples(samples);
  GlContextChoice::Made made;
  made.window = makeWindow("", SDL_WINDOW_HIDDEN);
  if (made.window == nullptr) return made;
  made.context = SDL_GL_CreateContext(made.window);
  if (made.context == nullptr) return made;
  int buffers = 0;
  // The driver may grant another count than the one asked for, so the actual one is read back.
  SDL_GL_GetAttribute(SDL_GL_MULTISAMPLEBUFFERS, &buffers);
  if (buffers > 0) SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &made.samples);
  return made;
}

void Close(GlContextChoice::Made& made) {
  // The context goes before the window it was made on.
  if (made.context != nullptr) SDL_GL_DeleteContext(made.context);
  if (made.window != nullptr) SDL_DestroyWindow(made.window);
  made = {};
}

// A choice someone asked for is worth a line; the automatic one is for the debug log.
void LogChoice(const GlContextChoice::Made& made, bool asked, std::string_view why) {
  const std::string samples =
      made.samples > 0 ? std::to_string(made.samples) + "x multisampling" : "no multisampling";
  Log::Write(asked ? LogLevel::Info : LogLevel::Debug,
             "window: " + samples + " on " + GlDriver::RendererName() + std::string(why));
}

// The kept window takes its title and shows.
GlContextChoice::Made Kept(GlContextChoice::Made made, const char* title) {
  if (made.window == nullptr) return made;
  SDL_SetWindowTitle(made.window, title);
  // Without a context the window stays hidden.
  if (made.context != nullptr) SDL_ShowWindow(made.window);
  return made;
}

}  // namespace

std::optional<int> GlContextChoice::Requested(const char* text) {
  if (text == nullptr || text[0] == '\0') return std::nullopt;
  const char* end = text + std::strlen(text);
  int samples = -1;
  const auto [stop, error] = std::from_chars(text, end, samples);
  // The whole text must be one number: "4x" stops before the end and is refused, as are "-2" and
  // "32".
  if (error != std::errc() || stop != end || samples < 0 || samples > kMostSamples) {
    Log::Warning("window: SNAKELOCKS_MSAA '" + std::string(text) +
                 "' is not a sample count from 0 to " + std::to_string(kMostSamples) +
                 "; choosing by the renderer");
    return std::nullopt;
  }
  return samples;
}

GlContextChoice::Made GlContextChoice::Make(const char* title, const WindowMaker& makeWindow) {
  const std::optional<int> asked = Requested(SDL_getenv("SNAKELOCKS_MSAA"));
  // Unset gives 4; an explicit 0 skips the first try altogether.
  const int samples = asked.value_or(kDefaultSamples);
  if (samples > 0) {
    Made made = Attempt(makeWindow, samples);
    if (made.context != nullptr) {
      if (asked.has_value()) {
        LogChoice(made, true, " (SNAKELOCKS_MSAA)");
        return Kept(made, title);
      }
      // This can be asked only now, as it takes a current context to know the renderer.
      if (!GlDriver::RunsOnTheCpu()) {
        LogChoice(made, false, "");
        return Kept(made, title);
      }
    } else {
      Log::Debug(std::string("window: no multisampled context (") + SDL_GetError() +
                 "); trying without");
    }
    // The window goes too, because its pixel format was chosen along with the sample count.
    Close(made);
  }
  Made made = Attempt(makeWindow, 0);
  if (made.context != nullptr) {
    LogChoice(made, asked.has_value(), samples > 0 ? " (a software renderer)" : "");
  }
  return Kept(made, title);
}

}  // namespace engine
