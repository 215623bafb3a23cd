#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Scene dressing: its object trails the target, covering a share of the remaining distance on
// all three axes every physics step.
class CameraFollow : public engine::Behaviour {
 public:
  // What it follows. Set in the scene.
  engine::Ref<engine::Transform> target;
  // Share of the remaining distance covered per physics step, within [0, 1].
  float smoothedSpeed = 0.125f;

  void FixedUpdate() override;
};

}  // namespace game
