#pragma once

#include <memory>

#include "engine/core/Prefab.h"

namespace game {

class EX_GameManager;
class PlayerStatManager;

// The combat's part of the game scene: the bullet template and its damage tiers on the game
// manager, the bullet layer that ignores itself, and the player stats' and the bullets' tuning
// from the game data file.
class CombatScene {
 public:
  // Returns the bullet template, which the object pool must hold as a row.
  static std::shared_ptr<const engine::Prefab> Build(EX_GameManager& manager,
                                                     PlayerStatManager& stats);
};

}  // namespace game
