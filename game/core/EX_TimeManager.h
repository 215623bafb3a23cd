#pragma once

#include <functional>
#include <string_view>

#include "engine/tween/TweenHandle.h"
#include "game/core/Singleton.h"

namespace game {

// The time keeper: sets the frame-rate target and carries every timer of the game. A timer is
// a tween of the keeper's local x to 0 (where it always stays), used only for its completion
// action, so it follows scaled game time and stands still while the time scale is 0.
// The keeper is placed in the game scene: it goes with each reload, and so do the timers still
// pending on it (they are dropped without running), so no timer of one level acts on the next.
class EX_TimeManager : public Singleton<EX_TimeManager> {
 public:
  // Frames the game aims for, per second.
  static constexpr int kTargetFrameRate = 60;

  // Sets the engine's frame-rate target.
  void Awake() override;

  // Runs action once after the given seconds of scaled time. With an id, Tweens::Kill(id)
  // drops it (with every other tween of that id) and Tweens::Complete(id) runs it at once.
  // Returns the timer's handle; an empty one after quit. Allocates nothing in steady state
  // when the action captures at most two pointers.
  static engine::TweenHandle Timer(float seconds, std::function<void()> action,
                                   std::string_view id = {});
};

}  // namespace game
