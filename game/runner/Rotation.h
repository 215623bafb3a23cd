#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Scene dressing: its object spins about its own up axis at a constant rate.
class Rotation : public engine::Behaviour {
 public:
  // Degrees per second of scaled time.
  float speed = 10.0f;

  void Update() override;
};

}  // namespace game
