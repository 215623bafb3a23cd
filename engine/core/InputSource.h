#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/GamepadButton.h"
#include "engine/core/KeyCode.h"

namespace engine {

// A contact held down on the screen (a finger), as a source reports it.
struct InputPointer {
  int id = 0;  // unique among the pointers down; stays the same while the contact lasts
  glm::vec2 position{0.0f};
};

// The first connected gamepad, as a source reports it; all zero when none is connected.
struct GamepadSample {
  glm::vec2 leftStick{0.0f};      // x right, y up, each -1..1, without any dead zone
  std::uint16_t buttonsHeld = 0;  // bit i: GamepadButton i
};

// The raw state of the input devices at one moment: what is held, not what changed. Fixed
// capacity, so sampling never touches the heap. Positions are pixels of the drawable, origin
// at the bottom left, y up.
struct InputSample {
  static constexpr int kMaxPointers = 10;
  static constexpr int kMouseButtonCount = 8;  // the bits of mouseButtonsHeld
  std::array<InputPointer, kMaxPointers> pointers{};
  int pointerCount = 0;                 // pointers[0, pointerCount) are down
  std::bitset<kKeyCodeCount> keysHeld;  // indexed by KeyCode
  glm::vec2 mousePosition{0.0f};
  std::uint8_t mouseButtonsHeld = 0;  // bit i: button i (0 left, 1 right, 2 middle)
  GamepadSample gamepad;
  // The window has the keyboard focus; a source without a window leaves it set.
  bool focused = true;
};

// Where Input gets its state from: the window layer, or a script in tests and the autoplay bot.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Fills the current state; called once a frame by Input::Poll, with the sample cleared
  // (nothing held) beforehand. Must not allocate.
  virtual void Sample(InputSample& sample) = 0;
};

}  // namespace engine
