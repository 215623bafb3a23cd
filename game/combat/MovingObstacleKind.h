#pragma once

#include <memory>

namespace engine {
class Prefab;
}

namespace game {

class PlacedObject;

// The placed kind "MovingObstacle": a wall, a spike or a saw sliding across the road and back
// for ever, from a random side after a random delay of 0.2 to 1 s, easing in and out at the
// ends. Settings:
//   "model", "destroyOnHit", "health" and "width" (default 3) as ObstacleLook reads them.
//   "sideOffset"   world units from the centre to either end of the slide, from 0 to 50;
//                  default 3.
//   "crossSeconds" seconds of one crossing, above 0 and at most 600; default 4.
class MovingObstacleKind {
 public:
  // The wall a moving obstacle has unless told otherwise, world units across the road.
  static constexpr float kDefaultWallWidth = 3.0f;

  // The moving obstacle's template, or null when a setting was reported.
  static std::shared_ptr<const engine::Prefab> Make(PlacedObject& placed);
};

}  // namespace game
