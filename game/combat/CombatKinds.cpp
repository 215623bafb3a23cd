/*
 * Ties the kind names used in level data to the functions that make them; changing a string here
 * breaks levels using the old name.
 */
#include "game/combat/CombatKinds.h"

#include "game/combat/GateKind.h"
#include "game/combat/MovingObstacleKind.h"
#include "game/combat/ObstacleKind.h"
#include "game/combat/TrapKind.h"
#include "game/core/LevelObjectKinds.h"

namespace game {

void CombatKinds::Register() {
  LevelObjectKinds::Register("Obstacle", ObstacleKind::Make);
  LevelObjectKinds::Register("MovingObstacle", MovingObstacleKind::Make);
  LevelObjectKinds::Register("Gate", GateKind::Make);
  LevelObjectKinds::Register("Trap", TrapKind::Make);
}

}  // namespace game
