#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorCondition.h"

namespace engine {

// How a state machine leaves a state, as its builder writes it (names, not indices):
//   controller.AddTransition("Running", {.to = "Win", .conditions = {AnimatorCondition::If("Win")},
//                                        .duration = 0.25f});
struct AnimatorTransition {
  std::string to{};  // name of the destination state
  // All must pass; none means the exit time alone decides.
  std::vector<AnimatorCondition> conditions{};
  // When set, the transition waits until the state's normalized time has reached exitTime
  // (1: the end of the first play of its clip; 2.5: halfway through the third).
  bool hasExitTime = false;
  float exitTime = 1.0f;
  // Seconds of cross-fade from the old state's pose to the new one; 0 switches at once.
  float duration = 0.0f;
};

}  // namespace engine
