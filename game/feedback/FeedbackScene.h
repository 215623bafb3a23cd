#pragma once

#include <memory>

#include "engine/core/Prefab.h"

namespace engine {
class Scene;
}

namespace game {

// The feedback services' part of the game scene: the sound player with the game's eight
// sounds, the particle service with its burst templates, and the object pool with a row for
// the bullet template and for every burst.
class FeedbackScene {
 public:
  static void Build(engine::Scene& scene, std::shared_ptr<const engine::Prefab> bulletTemplate);
};

}  // namespace game
