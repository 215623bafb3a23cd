#pragma once

#include <cstdint>

namespace engine {

// A step of the selection among the controls on screen: towards a side of the screen, or to
// the next or previous control in reading order (top to bottom, left to right in a row).
enum class UiMove : std::uint8_t { Up, Down, Left, Right, Next, Previous };

}  // namespace engine
