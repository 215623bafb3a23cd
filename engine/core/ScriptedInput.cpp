/*
 * Edits a single held snapshot of fingers, mouse, keys and gamepad, which Sample later copies out
 * whole. Calls made between two samples therefore show only their net effect: a key pressed and
 * released in between leaves no trace. The fingers that are down fill the first pointerCount slots
 * of the pointer array without gaps, and mouse and gamepad buttons are one bit each.
 */
#include "engine/core/ScriptedInput.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

void WarnFinger(int id, const char* problem) {
  Log::Warning("ScriptedInput: finger " + std::to_string(id) + " " + problem);
}

}  // namespace

void ScriptedInput::PressFinger(int id, glm::vec2 position) {
  if (InputPointer* finger = FindFinger(id)) {
    WarnFinger(id, "is already down; moved instead");
    finger->position = position;
    return;
  }
  // Checked after the lookup, so a finger already down can still be moved when every slot is
  // taken.
  if (m_state.pointerCount == InputSample::kMaxPointers) {
    return WarnFinger(id, "refused: all fingers are down");
  }
  m_state.pointers[m_state.pointerCount++] = {id, position};
}

void ScriptedInput::MoveFinger(int id, glm::vec2 position) {
  InputPointer* finger = FindFinger(id);
  if (finger == nullptr) return WarnFinger(id, "is not down; not moved");
  finger->position = position;
}

void ScriptedInput::ReleaseFinger(int id) {
  InputPointer* finger = FindFinger(id);
  if (finger == nullptr) return WarnFinger(id, "is not down; not released");
  // The others keep their order, as a real device lists them.
  InputPointer* end = m_state.pointers.data() + m_state.pointerCount;
  // Copying forward onto an overlapping range is allowed because the destination starts before the
  // source. Releasing A from [A, B, C] leaves [B, C, C], and the smaller count then drops the last
  // slot.
  std::copy(finger + 1, end, finger);
  --m_state.pointerCount;
}

void ScriptedInput::SetMousePosition(glm::vec2 position) {
  m_state.mousePosition = position;
}

void ScriptedInput::PressMouse(int button) {
  SetMouseButton(button, true);
}
void ScriptedInput::ReleaseMouse(int button) {
  SetMouseButton(button, false);
}

void ScriptedInput::PressKey(KeyCode key) {
  SetKey(key, true);
}
void ScriptedInput::ReleaseKey(KeyCode key) {
  SetKey(key, false);
}

void ScriptedInput::PressGamepadButton(GamepadButton button) {
  SetGamepadButton(button, true);
}
void ScriptedInput::ReleaseGamepadButton(GamepadButton button) {
  SetGamepadButton(button, false);
}

// Searches only the slots in use, since a released finger's data can linger past the count. The
// pointer refers to a slot, which may hold another finger once ReleaseFinger has shifted the list.
InputPointer* ScriptedInput::FindFinger(int id) {
  InputPointer* end = m_state.pointers.data() + m_state.pointerCount;
  InputPointer* found = std::find_if(m_state.pointers.data(), end,
                                     [id](const InputPointer& finger) { return finger.id == id; });
  return found == end ? nullptr : found;
}

void ScriptedInput::SetMouseButton(int button, bool held) {
  if (button < 0 || button >= InputSample::kMouseButtonCount) {
    Log::Warning("ScriptedInput: there is no mouse button " + std::to_string(button));
    return;
  }
  // Button 3 gives 0b1000; the range check keeps the shift inside the mask.
  const auto bit = static_cast<std::uint8_t>(1u << button);
  m_state.mouseButtonsHeld =
      held ? (m_state.mouseButtonsHeld | bit) : (m_state.mouseButtonsHeld & ~bit);
}

void ScriptedInput::SetKey(KeyCode key, bool held) {
  const auto index = static_cast<std::size_t>(key);
  if (key == KeyCode::None || index >= kKeyCodeCount) return;
  m_state.keysHeld.set(index, held);
}

void ScriptedInput::SetGamepadButton(GamepadButton button, bool held) {
  const auto index = static_cast<std::size_t>(button);
  if (index >= kGamepadButtonCount) return;
  const auto bit = static_cast<std::uint16_t>(1u << index);
  std::uint16_t& buttons = m_state.gamepad.buttonsHeld;
  buttons = held ? (buttons | bit) : (buttons & ~bit);
}

}  // namespace engine
