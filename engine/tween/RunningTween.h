#pragma once

#include <cstdint>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

// The part of a tween that every advance reads, kept small (40 bytes) so that the manager
// walks a dense array of them: its clock, loops and ease, and for a tween of a plain float the
// whole motion and the float itself. The rest (ids, actions, target, the motion of other
// values) stays in the tween's slot and is only reached when something happens there: the
// tween starts, ends, runs an action, or drives anything other than a plain float.
struct RunningTween {
  enum Flag : std::uint8_t {
    kAlive = 1,      // not ended; ended ones stay until the manager recycles them
    kStarted = 2,    // the delay is over and the start value is read
    kUnscaled = 4,   // advances by unscaled time
    kBackwards = 8,  // the current loop plays backwards (yoyo)
    kDirect = 16,    // drives `value` itself, from `from` to `to`
    kWatched = 32,   // has a target or a transform to check, or an update action to run
  };

  // Where a started tween stands: loops passed since it last wrote, and the linear time in
  // the loop it is in, 0..1.
  struct Position {
    std::int64_t loopsPassed = 0;
    float progress = 0.0f;
    bool finished = false;
  };

  // A started tween of a plain float with nothing to check or run: the record alone plays it.
  bool PlaysAlone() const {
    constexpr std::uint8_t kMask = kAlive | kStarted | kDirect | kWatched;
    return (flags & kMask) == (kAlive | kStarted | kDirect);
  }
  // Plays such a tween after time was added: writes the float; true when it has finished.
  bool PlayAlone() {
    if (elapsed < duration) [[likely]] {
      const auto t = static_cast<float>(elapsed / duration);
      *value = DirectValueAt(Has(kBackwards) ? 1.0f - t : t);
      return false;
    }
    const Position position = Now();
    *value = DirectValueAt(Reach(position));
    return position.finished;
  }

  // Counts the whole loops passed in the time added and takes them off `elapsed`.
  Position Now();
  // Where a completed tween stands: the end of its last loop, or for endless loops the end of
  // the current one.
  Position End() const;
  // Moves on to that position's loop: turns for yoyo, and for incremental loops moves a direct
  // tween's start and end (other tweens move their motion themselves). Returns the linear
  // progress to ease, 0..1, backwards in a yoyo's return loop.
  float Reach(const Position& position);
  // The value at linear progress t of the loop, eased, for a direct tween. Exact at both ends.
  float DirectValueAt(float t) const {
    const float eased = EvaluateEase(ease, t, easeParameter);
    return from * (1.0f - eased) + to * eased;
  }
  // For incremental loops: the next loop of a direct tween starts where this one ends.
  void MoveDirectToNextLoop();

  bool Has(Flag flag) const { return (flags & flag) != 0; }
  void Set(Flag flag, bool on) {
    flags = on ? static_cast<std::uint8_t>(flags | flag) : static_cast<std::uint8_t>(flags & ~flag);
  }
  // loops < 0: for ever; 0 counts as 1. Counted from the loop the tween is in.
  void SetLoops(int loops, LoopType type) {
    loopsLeft = loops < 0 ? -1 : loops == 0 ? 1 : loops;
    loopType = type;
  }

  // Seconds into the current loop once started; before that, minus the delay still to wait.
  // A double, so that a tween fed its duration in frame steps ends on the last of them.
  double elapsed = 0.0;
  float* value = nullptr;
  float duration = 0.0f;
  // A direct tween's start and end in the current loop (before it starts, `to` is the end given).
  float from = 0.0f;
  float to = 0.0f;
  float easeParameter = 0.0f;
  // Loops still to play, the current one included; -1: for ever.
  std::int32_t loopsLeft = 1;
  Ease ease = kDefaultEase;
  std::uint8_t flags = 0;
  LoopType loopType = LoopType::Restart;
};

static_assert(sizeof(RunningTween) <= 40, "keep the record small: every advance reads them all");

}  // namespace engine
