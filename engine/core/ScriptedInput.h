#pragma once

#include <glm/vec2.hpp>

#include "engine/core/GamepadButton.h"
#include "engine/core/InputSource.h"
#include "engine/core/KeyCode.h"

namespace engine {

// An input source driven by code: tests and the autoplay bot press, move and release, and each
// Input::Poll sees the state as it is at that moment. Positions are pixels of the drawable,
// origin at the bottom left, y up. A gesture over several frames is a change between polls.
class ScriptedInput final : public InputSource {
 public:
  // Puts finger id down. A finger already down is moved instead; an eleventh finger is
  // refused. Both log a warning.
  void PressFinger(int id, glm::vec2 position);
  // Moves a finger that is down; any other id logs a warning.
  void MoveFinger(int id, glm::vec2 position);
  // Lifts a finger that is down; any other id logs a warning.
  void ReleaseFinger(int id);

  void SetMousePosition(glm::vec2 position);
  // Buttons outside [0, 8) log a warning and change nothing.
  void PressMouse(int button);
  void ReleaseMouse(int button);

  // KeyCode::None and KeyCode::Count change nothing.
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);

  // The gamepad's left stick, x right and y up, each -1..1 (Input clamps what is beyond).
  void SetGamepadStick(glm::vec2 stick) { m_state.gamepad.leftStick = stick; }
  // GamepadButton::Count changes nothing.
  void PressGamepadButton(GamepadButton button);
  void ReleaseGamepadButton(GamepadButton button);

  // The window loses (false) or gets back (true) the keyboard focus; it starts focused.
  void SetFocused(bool focused) { m_state.focused = focused; }

  // Copies the scripted state.
  void Sample(InputSample& sample) override { sample = m_state; }

 private:
  InputPointer* FindFinger(int id);
  void SetMouseButton(int button, bool held);
  void SetKey(KeyCode key, bool held);
  void SetGamepadButton(GamepadButton button, bool held);

  InputSample m_state;
};

}  // namespace engine
