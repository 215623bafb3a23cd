#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// The buttons of a gamepad the game can ask about, named by place rather than by label, since
// pads print different letters on the same buttons (South is A on one, cross on another).
// clang-format off
enum class GamepadButton : std::uint8_t {
  South, East, West, North,
  Back, Start,
  LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  Count  // not a button: the number of buttons above
};
// clang-format on

inline constexpr std::size_t kGamepadButtonCount = static_cast<std::size_t>(GamepadButton::Count);

}  // namespace engine
