#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/combat/Phase.h"

namespace game {

// A designer-written loop of moves and turns of its own object, so that a hazard sweeps,
// swings or rises and falls without code of its own: after startDelay it runs Phases one after
// another and starts again from the first after the last, until an explode step ends it. It
// only moves; what hurts the character is another behaviour on the object or its children.
// All timing comes from its tweens, in scaled game time; a step starts at the earliest on the
// update after the one that ended the step before, so steps of no length go on one per update.
class Traps : public engine::Behaviour {
 public:
  // The loop; empty: the trap stays still for good.
  std::vector<Phase> Phases;
  // Seconds before the first step, 0 or more.
  float startDelay = 0.0f;
  // Index of the next step to run.
  int phaseCount = 0;

  // Starts the wait for the first step.
  void Start() override;
  // Runs the step at phaseCount (the first after the last) and moves phaseCount on.
  void PhaseController();
  // Starts the step's move or turn, then its hold, then the next step.
  void RunPhase(const Phase& phase);

 private:
  void Hold(float seconds);
};

}  // namespace game
