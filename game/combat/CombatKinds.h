#pragma once

namespace game {

// The kinds of objects combat places in levels. Numbers outside their ranges are reported with
// the file, the object and the setting, and the object is left out of the level.
//
//   "Obstacle": a wall, a spike or a saw standing on the road, tagged "Obstacle" (bullets fly
//     through it); running into it knocks the runner back. Settings:
//       "model"        "wall", "spike" or "saw"; default "wall".
//       "width"        wall only: world units across the road, above 0 and at most 40;
//                      default 5 (half the usual road; place it at x -2.5 for the left half).
//       "destroyOnHit" true or false; default true: it counts touches and sinks at its health.
//       "health"       counted touches that sink it, a whole number from 1 to 1000; default 3.
//     Idle swing, all the time, in step with the game clock:
//       "hasIdleMovement" true or false; default false.
//       "target"       [x, y, z] world units: the far end of the swing from where the object
//                      stands (x and z; y is not used); default [0, 0, 0] (no swing).
//       "targetTime"   seconds from one end of the swing to the other, above 0 and at most
//                      600; default 1.
//     Hit movement, once something hits the object's movement (gates' bullets, traps):
//       "hasHitMovement" true or false; default false.
//       "movementDir"  [x, y, z] world units: x the sideways swing, z the distance travelled
//                      along the object's own forward axis (backwards when negative); y is not
//                      used; default [0, 0, 0].
//       "movementTimeX" seconds from one side of the sideways swing to the other, above 0
//                      and at most 600; default 1.
//       "movementSpeedZ" units per second of the travel, from 0 to 1000; default 10.
//       "stopAllMovementOnDistanceComplete" true or false: the idle swing stops once the
//                      distance is travelled; default false.
//
//   "MovingObstacle": a wall, a spike or a saw sliding across the road and back for ever, from
//     a random side after a random delay of 0.2 to 1 s, easing in and out at the ends. Settings:
//       "model", "destroyOnHit", "health" as for "Obstacle".
//       "width"        wall only: as for "Obstacle", default 3.
//       "sideOffset"   world units from the centre to either end of the slide, from 0 to 50;
//                      default 3.
//       "crossSeconds" seconds of one crossing, above 0 and at most 600; default 4.
class CombatKinds {
 public:
  // Makes them known to the level loader. Main thread, before levels load.
  static void Register();
};

}  // namespace game
