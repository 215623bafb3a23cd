#include "game/combat/Traps.h"

#include <cstddef>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void Traps::Start() {
  // A wait on the trap's own transform that changes nothing, so that it goes with the trap.
  engine::Tweens::Scale(transform(), transform().localScale(), startDelay).OnComplete([this] {
    if (!Phases.empty()) PhaseController();
  });
}

void Traps::PhaseController() {
  if (phaseCount < 0 || static_cast<std::size_t>(phaseCount) >= Phases.size()) phaseCount = 0;
  RunPhase(Phases[static_cast<std::size_t>(phaseCount)]);
  ++phaseCount;
}

void Traps::RunPhase(const Phase& phase) {
  engine::Transform& trap = transform();
  engine::TweenHandle motion;
  switch (phase.mode) {
    case Phase::Mode::Rotate:
      motion = engine::Tweens::Rotate(trap, phase.vector, phase.time).SetRelative();
      break;
    case Phase::Mode::Move:
      motion = engine::Tweens::Move(trap, trap.position() + phase.vector, phase.time);
      break;
    case Phase::Mode::Explode:
      return;
  }
  motion.SetEase(phase.easeType).OnComplete([this, delay = phase.delay] { Hold(delay); });
}

void Traps::Hold(float seconds) {
  // A hold of no length would stand the trap still for a frame between two steps. The next
  // step's tween, started inside this completion, still waits for the next update, so there is
  // never a chain of completions in one.
  if (seconds <= 0.0f) {
    PhaseController();
    return;
  }
  engine::Tweens::MoveX(transform(), transform().position().x, seconds).OnComplete([this] {
    PhaseController();
  });
}

}  // namespace game
