#pragma once

#include <string>

namespace game {

// How the game shows a strand's damage and the other small numbers that grow in halves: a whole
// number with group separators ("n0": "1,250"), anything else with one decimal ("F1": "1.5"),
// in the current culture.
class WholeOrDecimalText {
 public:
  // "n0" when value is whole within a millionth of its size (rounding halves to the even
  // integer), otherwise "F1".
  static std::string Format(float value);
  // Whether Format writes the value as a whole number.
  static bool IsWhole(float value);
};

}  // namespace game
