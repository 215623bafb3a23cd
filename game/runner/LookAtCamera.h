#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Scene dressing for world texts and signs: after each frame's animation its object is turned
// the way the main camera looks, so what faces away from it reads straight on screen.
class LookAtCamera : public engine::Behaviour {
 public:
  void LateUpdate() override;
};

}  // namespace game
