/*
 * Works out where a started tween stands after time was added. Now turns elapsed time into loops
 * passed and progress, and Reach applies those loops to the direction or the range. Now changes
 * elapsed and loopsLeft, so each Position should go through Reach just once.
 */
#include "engine/tween/RunningTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

RunningTween::Position RunningTween::Now() {
  const bool endless = loopsLeft < 0;
  // A zero-length tween is at its end at once; endless, it holds there.
  if (duration <= 0.0f) return endless ? Position{0, 1.0f, false} : End();
  std::int64_t passed = 0;
  if (elapsed >= duration) {
    // With duration 0.5 and elapsed 1.2, two loops have passed, 0.2 remains and progress is 0.4.
    passed = static_cast<std::int64_t>(std::floor(elapsed / duration));
    elapsed = std::max(0.0, elapsed - static_cast<double>(passed) * duration);
    // The division may round down by a loop.
    for (; elapsed >= duration; ++passed) elapsed -= duration;
  }
  if (!endless && passed >= loopsLeft) return End();
  if (!endless) loopsLeft -= static_cast<std::int32_t>(passed);
  return {passed, static_cast<float>(elapsed / duration), false};
}

RunningTween::Position RunningTween::End() const {
  // Stops in the last loop instead of passing it, so a yoyo keeps that loop's direction: 3 left
  // means 2 passed.
  return {loopsLeft > 0 ? loopsLeft - 1 : 0, 1.0f, true};
}

float RunningTween::Reach(const Position& position) {
  if (loopType == LoopType::Incremental && Has(kDirect)) {
    for (std::int64_t i = 0; i < position.loopsPassed; ++i) MoveDirectToNextLoop();
  }
  // An even number of turns cancels out.
  if (loopType == LoopType::Yoyo && position.loopsPassed % 2 == 1) {
    Set(kBackwards, !Has(kBackwards));
  }
  return Has(kBackwards) ? 1.0f - position.progress : position.progress;
}

void RunningTween::MoveDirectToNextLoop() {
  const float change = to - from;
  from = to;
  to += change;
}

}  // namespace engine
