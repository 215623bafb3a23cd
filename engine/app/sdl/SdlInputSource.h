#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/app/sdl/LatchedButtons.h"
#include "engine/app/sdl/SdlGamepadInput.h"
#include "engine/core/InputSource.h"

namespace engine {

// Input from SDL events: fingers, the mouse, the keyboard, the first gamepad and the window's
// focus, in drawable pixels with the origin at the bottom left. Touches that SDL also reports
// as mouse events count once. A press let go before the frame that samples it (a quick tap)
// is still sampled once as held, so no frame rate loses it.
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
    bool sampled = false;  // a frame has seen it down
    bool lifted = false;   // up before any frame saw it: kept for one sample
  };

  void OnFinger(const SDL_TouchFingerEvent& event);
  glm::vec2 FromWindow(int x, int y) const;
  int FreeFingerId() const;

  std::array<Finger, InputSample::kMaxPointers> m_fingers{};
  LatchedButtons<kKeyCodeCount> m_keys;
  glm::vec2 m_mousePosition{0.0f};
  LatchedButtons<InputSample::kMouseButtonCount> m_mouseButtons;
  // Until the window manager says otherwise (some never do), the window counts as focused.
  bool m_focused = true;
  glm::ivec2 m_windowSize{1, 1};
  glm::ivec2 m_drawableSize{1, 1};
  SdlGamepadInput m_gamepad;
};

}  // namespace engine
