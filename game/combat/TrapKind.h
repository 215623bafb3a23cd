#pragma once

#include <memory>

namespace engine {
class Prefab;
}

namespace game {

class PlacedObject;

// The placed kind "Trap": a wall, a spike or a saw on a pivot that plays a loop of steps for
// ever: after "startDelay" it runs the steps in order, each a move or turn followed by a hold,
// and starts again from the first after the last; a step starts at the earliest on the update
// after the one that ended the step before. Settings:
//   "model", "destroyOnHit", "health" and "width" (default 5) as ObstacleLook reads them.
//   "offset"       [x, y, z] world units from the pivot (the placed position, which the steps
//                  move and turn) to the model; default [0, 0, 0]. With an offset a turn
//                  swings the model about the pivot.
//   "startDelay"   seconds before the first step, from 0 to 600; default 0.
//   "steps"        an array of objects, each a step; default [] (the trap stands still):
//     "mode"       "move" (by target), "rotate" (by target) or "explode" (ends the loop:
//                  nothing more moves); default "move".
//     "target"     [x, y, z]: move: world units to move by, added to where the step starts;
//                  rotate: degrees to turn by about the world axes; default [0, 0, 0]. A loop
//                  whose moves do not add up to [0, 0, 0] loads with a warning.
//     "time"       seconds of the move or turn, from 0 to 600; default 1.
//     "delay"      seconds of hold after it, from 0 to 600; default 0.
//     "ease"       the tween library's ease (engine/tween/Ease.h) by name or number; default
//                  "OutQuad" (6): 1 "Linear"; the threes "In", "Out", "InOut" + "Sine" 2-4,
//                  "Quad" 5-7, "Cubic" 8-10, "Quart" 11-13, "Quint" 14-16, "Expo" 17-19,
//                  "Circ" 20-22, "Elastic" 23-25, "Back" 26-28, "Bounce" 29-31 (e.g.
//                  "InOutQuad" is 7); "Flash" 32, "InFlash" 33, "OutFlash" 34, "InOutFlash"
//                  35. Names are written as here.
class TrapKind {
 public:
  // The trap's template, or null when a setting was reported.
  static std::shared_ptr<const engine::Prefab> Make(PlacedObject& placed);
};

}  // namespace game
