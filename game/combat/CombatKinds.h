#pragma once

namespace game {

// The kinds of objects combat places in levels, each documented with its settings in its own
// header: "Obstacle" (ObstacleKind.h), "MovingObstacle" (MovingObstacleKind.h), "Gate"
// (GateKind.h) and "Trap" (TrapKind.h). Numbers outside their ranges are reported with the file,
// the object and the setting, and the object is left out of the level.
class CombatKinds {
 public:
  // Makes them known to the level loader. Main thread, before levels load.
  static void Register();
};

}  // namespace game
