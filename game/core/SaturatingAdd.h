#pragma once

#include <limits>

namespace game {

// a + b, held at the ends of int's range instead of overflowing. Saved counters and level
// numbers come from outside the game and may already stand at the limit; one more step must
// leave them there, not wrap them round.
constexpr int SaturatingAdd(int a, int b) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  if (b > 0 && a > kMax - b) return kMax;
  if (b < 0 && a < kMin - b) return kMin;
  return a + b;
}

}  // namespace game
