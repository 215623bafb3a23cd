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
//
//   "Gate": a glass panel across half the road (4.5 units: place a pair at x -2.5 and 2.5) with
//     a board of its title and value. Bullets raise its value by their strength; running
//     through it adds the value to the stat (times the gate multiplier, at most the gate cap)
//     or switches the strands to two or three shots, and it sinks with its neighbours. Blue
//     shows a value of 0 or more, red one below 0, violet a shot-pattern gate. Settings:
//       "name"         the gate's object name, for its neighbours to name; default "Gate".
//       "type"         "fireRate", "damage", "range", "double" or "triple"; default "damage".
//       "value"        the value at start, from -100000 to 100000; shown truncated toward
//                      zero (a limited gate's with its decimals); default 10.
//       "neighbours"   names of the other gates beside it that sink when it is passed, separated
//                      by commas ("GateRight" or "GateLeft, GateRight"); default "" (none). A
//                      name with no gate under the same level is warned about when it starts.
//       "limited"      true or false: each hit changes the value by "limitValue" whatever its
//                      strength; default false.
//       "limitValue"   limited only: the step per hit, from -100000 to 100000; default 1.
//       "locked"       true or false: hits wear a lock down first, and a gate passed while
//                      locked gives nothing; default false.
//       "lockValue"    locked only: the strength that opens it, times the preference
//                      "LockedGateMultiplier", above 0 and at most 100000; default 50.
//       "stamina"      true or false: hits fill a draining bar, and each full bar raises the
//                      value by 1 and the bar's capacity by half; default false.
//       "staminaCapacity" stamina only: the strength of the first full bar, above 0 and at
//                      most 100000; default 10.
//       "staminaDrain" stamina only: strength the bar loses per second, from 0 to 100000;
//                      default 5.
//
//   "Trap": a wall, a spike or a saw on a pivot that plays a loop of steps for ever: after
//     "startDelay" it runs the steps in order, each a move or turn followed by a hold, and starts
//     again from the first after the last; a step starts at the earliest on the update after the
//     one that ended the step before. Settings:
//       "model", "width", "destroyOnHit", "health" as for "Obstacle".
//       "offset"       [x, y, z] world units from the pivot (the placed position, which the
//                      steps move and turn) to the model; default [0, 0, 0]. With an offset a
//                      turn swings the model about the pivot.
//       "startDelay"   seconds before the first step, from 0 to 600; default 0.
//       "steps"        an array of objects, each a step; default [] (the trap stands still):
//         "mode"       "move" (by target), "rotate" (by target) or "explode" (ends the loop:
//                      nothing more moves); default "move".
//         "target"     [x, y, z]: move: world units to move by, added to where the step starts;
//                      rotate: degrees to turn by about the world axes; default [0, 0, 0]. A
//                      loop whose moves do not add up to [0, 0, 0] loads with a warning.
//         "time"       seconds of the move or turn, from 0 to 600; default 1.
//         "delay"      seconds of hold after it, from 0 to 600; default 0.
//         "ease"       the tween library's ease (engine/tween/Ease.h) by name or number;
//                      default "OutQuad" (6): 1 "Linear"; the threes "In", "Out", "InOut" +
//                      "Sine" 2-4, "Quad" 5-7, "Cubic" 8-10, "Quart" 11-13, "Quint" 14-16,
//                      "Expo" 17-19, "Circ" 20-22, "Elastic" 23-25, "Back" 26-28,
//                      "Bounce" 29-31 (e.g. "InOutQuad" is 7); "Flash" 32, "InFlash" 33,
//                      "OutFlash" 34, "InOutFlash" 35. Names are written as here.
class CombatKinds {
 public:
  // Makes them known to the level loader. Main thread, before levels load.
  static void Register();
};

}  // namespace game
