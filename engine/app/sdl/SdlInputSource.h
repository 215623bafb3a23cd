#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/app/sdl/SdlGamepadInput.h"
#include "engine/core/InputSource.h"

namespace engine {

// Input from SDL events: fingers, the mouse, the keyboard, the first gamepad and the window's
// focus, in drawable pixels with the origin at the bottom left. Touches that SDL also reports
// as mouse events count once.
class SdlInputSource final : public InputSource {
 public:
  // Takes one event from the window's event pump; ignores what is not input.
  void HandleEvent(const SDL_Event& event);
  // The window and drawable sizes convert SDL's coordinates; called when they change.
  void SetViewport(glm::ivec2 windowSize, glm::ivec2 drawableSize);
  void Sample(InputSample& sample) override;

 private:
  struct Finger {
    SDL_FingerID sdlId = 0;
    int id = -1;  // -1: slot free
    glm::vec2 position{0.0f};
  };

  void OnFinger(const SDL_TouchFingerEvent& event);
  glm::vec2 FromWindow(int x, int y) const;
  int FreeFingerId() const;

  std::array<Finger, InputSample::kMaxPointers> m_fingers{};
  std::array<bool, kKeyCodeCount> m_keysHeld{};
  glm::vec2 m_mousePosition{0.0f};
  std::uint8_t m_mouseButtons = 0;
  // Until the window manager says otherwise (some never do), the window counts as focused.
  bool m_focused = true;
  glm::ivec2 m_windowSize{1, 1};
  glm::ivec2 m_drawableSize{1, 1};
  SdlGamepadInput m_gamepad;
};

}  // namespace engine
