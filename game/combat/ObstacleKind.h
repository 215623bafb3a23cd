#pragma once

#include <memory>

namespace engine {
class Prefab;
}

namespace game {

class PlacedObject;

// The placed kind "Obstacle": a wall, a spike or a saw standing on the road, tagged "Obstacle"
// (bullets fly through it); running into it knocks the runner back. Settings:
//   "model", "destroyOnHit", "health" and "width" (default 5, half the usual road: place it at
//     x -2.5 for the left half) as ObstacleLook reads them.
//   Idle swing, all the time, in step with the game clock:
//   "hasIdleMovement" true or false; default false.
//   "target"       [x, y, z] world units: the far end of the swing from where the object stands
//                  (x and z; y is not used); default [0, 0, 0] (no swing).
//   "targetTime"   seconds from one end of the swing to the other, above 0 and at most 600;
//                  default 1.
//   Hit movement, once something hits the object's movement (gates' bullets, traps):
//   "hasHitMovement" true or false; default false.
//   "movementDir"  [x, y, z] world units: x the sideways swing, z the distance travelled along
//                  the object's own forward axis (backwards when negative); y is not used;
//                  default [0, 0, 0].
//   "movementTimeX" seconds from one side of the sideways swing to the other, above 0 and at
//                  most 600; default 1.
//   "movementSpeedZ" units per second of the travel, from 0 to 1000; default 10.
//   "stopAllMovementOnDistanceComplete" true or false: the idle swing stops once the distance
//                  is travelled; default false.
class ObstacleKind {
 public:
  // The obstacle's template, or null when a setting was reported.
  static std::shared_ptr<const engine::Prefab> Make(PlacedObject& placed);
};

}  // namespace game
