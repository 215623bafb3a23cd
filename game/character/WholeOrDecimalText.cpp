#include "game/character/WholeOrDecimalText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Culture.h"
#include "engine/core/Mathf.h"

namespace game {

namespace {

constexpr double kRelativeTolerance = 1e-6;
// An absolute floor for values at zero: eight of the smallest positive float.
constexpr double kFloor = 8.0 * engine::Mathf::Epsilon;

}  // namespace

bool WholeOrDecimalText::IsWhole(float value) {
  const double v = value;
  // nearbyint rounds halves to the even integer in the default rounding mode.
  const double r = std::nearbyint(v);
  const double tolerance =
      std::max(kRelativeTolerance * std::max(std::abs(v), std::abs(r)), kFloor);
  return std::abs(r - v) < tolerance;
}

std::string WholeOrDecimalText::Format(float value) {
  return engine::Culture::Format(static_cast<double>(value), IsWhole(value) ? "n0" : "F1");
}

}  // namespace game
