#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace game {

// The gorgon's state machine and its procedural clips: she breathes while she waits, runs with
// swinging arms once "Running" is set, hops with raised arms on "Win", sinks to her knees on
// "Lose", and on "Evolve" spins in a hop, changing her dress halfway through (the clip's event
// "ChangeDress") and ending the evolve as she lands ("StopEvolve"), then runs or waits again.
class MedusaAnimations {
 public:
  // The states; all but the idle one are named after the parameter that leads to them.
  static constexpr std::string_view kIdle = "Idle";
  static constexpr std::string_view kRunning = "Running";
  static constexpr std::string_view kWin = "Win";
  static constexpr std::string_view kLose = "Lose";
  static constexpr std::string_view kEvolve = "Evolve";
  // Seconds: the evolve clip's length and the moments of its events.
  static constexpr float kEvolveSeconds = 1.2f;
  static constexpr float kChangeDressAt = 0.55f;
  static constexpr float kStopEvolveAt = 1.15f;

  // The controller with the parameters "Running" (bool), "Lose", "Win" and "Evolve" (triggers).
  static std::shared_ptr<engine::AnimatorController> MakeController();
};

}  // namespace game
