#pragma once

#include <glm/vec2.hpp>

namespace engine {

// The size the desktop window opens at when none is asked for: portrait like a phone, and
// small enough that the whole window shows on the desktop.
class WindowSize {
 public:
  // Width to height of a portrait phone.
  static constexpr glm::ivec2 kAspect{9, 16};
  // The size the screens are designed at: the largest default; a larger window is a resize away.
  static constexpr glm::ivec2 kReference = kAspect * 60;
  // Below this the texts are unreadable; a desktop too small for it gets it anyway.
  static constexpr glm::ivec2 kMinimum = kAspect * 30;
  // The most of the usable desktop's height (and width) the window takes.
  static constexpr int kDesktopPercent = 85;

  // For a usable desktop of this many window units (taskbars and panels left out; zero or
  // negative when unknown): exactly 9:16, at most kDesktopPercent of the desktop each way and
  // kReference, at least kMinimum. Window units, as SDL_CreateWindow takes them.
  static glm::ivec2 DefaultFor(glm::ivec2 usableDesktop);
};

}  // namespace engine
