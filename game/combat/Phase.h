#pragma once

#include <glm/vec3.hpp>

#include "engine/tween/Ease.h"

namespace game {

// One step of a trap's loop: a timed move or turn of the trap, then a hold. Level data stores
// modes by the names "rotate", "move" and "explode".
struct Phase {
  enum class Mode {
    Rotate = 0,   // turn by vector, Euler degrees about the world axes
    Move = 1,     // move by vector, world units
    Explode = 2,  // starts nothing and ends the loop
  };

  Mode mode = Mode::Move;
  glm::vec3 vector{0.0f};
  // Seconds of the move or turn, 0 or more.
  float time = 0.0f;
  engine::Ease easeType = engine::kDefaultEase;
  // Seconds of hold after the move or turn, 0 or more.
  float delay = 0.0f;
};

}  // namespace game
