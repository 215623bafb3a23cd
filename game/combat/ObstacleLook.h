#pragma once

#include "game/combat/ObstacleModels.h"
#include "game/combat/Obstacles.h"
#include "game/core/ValueRange.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

class PlacedObject;

// What the placed obstacle kinds share: which model shows, a wall's width and the touch
// counting, read from the settings "model", "width", "destroyOnHit" and "health":
//   "model"        "wall", "spike" or "saw"; default "wall".
//   "width"        wall only: world units across the road, above 0 and at most 40.
//   "destroyOnHit" true or false; default true: it counts touches and sinks at its health.
//   "health"       counted touches that sink it, a whole number from 1 to 1000; default 3.
struct ObstacleLook {
  // The longest a designer's timing may run: above 0 and at most 10 minutes.
  static constexpr NumberRange kSeconds = NumberRange::PositiveUpTo(600.0f);

  ObstacleModels::Model model = ObstacleModels::Model::Wall;
  float width = ObstacleModels::kDefaultWallWidth;
  bool destroyOnHit = true;
  int health = Obstacles::kDefaultHealth;

  // The settings of placed, a wall's width defaulting to defaultWidth.
  static ObstacleLook Read(PlacedObject& placed, float defaultWidth);
  // Builds model (not necessarily the chosen one) under parent with this width and counting.
  Obstacles& Build(engine::Scene& scene, engine::Transform* parent,
                   ObstacleModels::Model shown) const;
};

}  // namespace game
