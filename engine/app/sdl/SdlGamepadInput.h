#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>

#include "engine/app/sdl/LatchedButtons.h"
#include "engine/core/InputSource.h"

namespace engine {

// The first connected SDL game controller as input: its left stick and its buttons. A pad
// plugged in at any time is opened when SDL announces it (SDL also announces the pads present
// when its game-controller subsystem starts), and when the open pad is unplugged the next
// attached one takes its place. Needs the game-controller subsystem (the window starts it);
// without it no pad is ever seen. Main thread only.
class SdlGamepadInput {
 public:
  SdlGamepadInput() = default;
  // Closes the pad it opened; SDL must still be running.
  ~SdlGamepadInput();
  SdlGamepadInput(const SdlGamepadInput&) = delete;
  SdlGamepadInput& operator=(const SdlGamepadInput&) = delete;

  // Takes one event; ignores what is not about game controllers, and what is about a pad other
  // than the open one.
  void HandleEvent(const SDL_Event& event);
  // Stick centred and every button up, until the pad reports again: releases made while
  // another window had the focus never arrive.
  void ReleaseAll();
  // The open pad's state for this frame, a quick press included; all zero without one.
  GamepadSample Sample();
  bool connected() const { return m_controller != nullptr; }

 private:
  void Open(int deviceIndex);
  void OpenFirstAttached();
  void Close();
  void OnAxis(const SDL_ControllerAxisEvent& event);
  void OnButton(const SDL_ControllerButtonEvent& event);

  SDL_GameController* m_controller = nullptr;
  SDL_JoystickID m_id = -1;
  glm::vec2 m_leftStick{0.0f};
  LatchedButtons<kGamepadButtonCount> m_buttons;
};

}  // namespace engine
