#pragma once

#include <glm/vec2.hpp>

#include "engine/core/GamepadButton.h"
#include "engine/core/InputSource.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Touch.h"

namespace engine {

// What the player does this frame: touches, mouse, keys and gamepad, derived once a frame from an
// InputSource. On desktops the held left mouse button is reported as touch 0 whenever the
// source reports no fingers, so game code reads touches only.
class Input {
 public:
  // Touches of this frame, in the order they first appeared. A lifted contact is reported once
  // more as Ended, then dropped. At most twice InputSample::kMaxPointers.
  static int touchCount();
  // The touch at index in [0, touchCount()). Any other index logs a warning and gives a touch
  // with fingerId -1, phase Canceled, at the origin. The reference lasts until the next Poll.
  static const Touch& GetTouch(int index);

  // Button held now (0 left, 1 right, 2 middle). Buttons outside [0, 8) log a warning and
  // read as not held, as do the two below.
  static bool GetMouseButton(int button);
  // Button pressed since the previous frame: true in exactly one frame per press.
  static bool GetMouseButtonDown(int button);
  // Button released since the previous frame: true in exactly one frame per release.
  static bool GetMouseButtonUp(int button);
  // Pixels of the drawable, origin at the bottom left, y up.
  static glm::vec2 mousePosition();

  // Key held now; KeyCode::None and KeyCode::Count read as never held.
  static bool GetKey(KeyCode key);
  // Key pressed since the previous frame: true in exactly one frame per press.
  static bool GetKeyDown(KeyCode key);
  // Key released since the previous frame: true in exactly one frame per release.
  static bool GetKeyUp(KeyCode key);
  // Some key or mouse button is held (touches do not count).
  static bool anyKey();
  // Some key or mouse button was pressed since the previous frame.
  static bool anyKeyDown();

  // The first connected gamepad's left stick: x right, y up, each in -1..1, as the pad reports
  // it (no dead zone). Zero without a pad.
  static glm::vec2 gamepadLeftStick();
  // Gamepad button held now; GamepadButton::Count, like any button without a pad, is never held.
  static bool GetGamepadButton(GamepadButton button);
  // Gamepad button pressed since the previous frame: true in exactly one frame per press.
  static bool GetGamepadButtonDown(GamepadButton button);

  // The window has the keyboard focus now; always true where there is no window.
  static bool hasFocus();
  // The focus went to another window since the previous frame: true in exactly one frame.
  static bool focusLost();
  // The focus came back since the previous frame: true in exactly one frame.
  static bool focusGained();

  // Engine only: where Poll reads from; not owned, must outlive its use. nullptr: no input, so
  // everything held is released at the next Poll.
  static void SetSource(InputSource* source);
  // Engine only: the first step of a frame. Samples the source and derives this frame's
  // touches and edges. Never allocates.
  static void Poll();
  // Back to start-up: no source, nothing held, no touches, no edges.
  static void Reset();
};

}  // namespace engine
