#pragma once

#include <memory>

#include "engine/core/Prefab.h"

namespace engine {
class Scene;
}

namespace game {

// The combat's part of the game scene: the bullet template and its damage tiers on the game
// manager, the bullet layer that ignores itself, and the player stats with the tuning of the
// game data file. Build after the game manager exists.
class CombatScene {
 public:
  // Returns the bullet template, which the object pool must hold as a row.
  static std::shared_ptr<const engine::Prefab> Build(engine::Scene& scene);
};

}  // namespace game
