#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

namespace engine {

// How the window's OpenGL context is made: multisampled where the driver offers it, so the
// edges of the track, the gates and the strands do not stair-step. A software renderer pays
// for every sample on the CPU and would miss the frame budget, so there it stays off unless
// SNAKELOCKS_MSAA asks for it. The core profile attributes are the caller's to set.
class GlContextChoice {
 public:
  // What Make made: both null when no window could be opened, the context null when the
  // window opened but no context could be made on it (the window is then the caller's).
  struct Made {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int samples = 0;  // per pixel; 0 without multisampling
  };

  // Samples per pixel asked for when nothing else is said.
  static constexpr int kDefaultSamples = 4;
  static constexpr int kMostSamples = 16;

  // The samples SNAKELOCKS_MSAA's text asks for (0 turns multisampling off), or nothing when
  // it is unset or not a count in [0, kMostSamples] (a warning names a bad one).
  static std::optional<int> Requested(const char* text);

  // Makes a window, given its title and flags to add to its own.
  using WindowMaker = std::function<SDL_Window*(const char* title, Uint32 flags)>;

  // Opens the window with makeWindow and makes its context current: first multisampled
  // (unless asked not to), again without when that window or context cannot be had, or when
  // the context turns out to run on a software renderer and nobody asked for samples. Every
  // try is made hidden and untitled, and only the one kept is titled and shown, so neither the
  // desktop nor a tool looking for the window by its title ever sees a discarded one.
  // Logs the choice on one line.
  static Made Make(const char* title, const WindowMaker& makeWindow);
};

}  // namespace engine
