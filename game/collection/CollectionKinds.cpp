/*
 * Ties the three kind names of the hair collection to their Make functions, so that the level
 * loader can look them up by name.
 */
#include "game/collection/CollectionKinds.h"

#include "game/collection/HairMachineKind.h"
#include "game/collection/MessyHairKind.h"
#include "game/collection/PhaseStationKind.h"
#include "game/core/LevelObjectKinds.h"

namespace game {

void CollectionKinds::Register() {
  LevelObjectKinds::Register("PhaseStation", PhaseStationKind::Make);
  LevelObjectKinds::Register("HairMachine", HairMachineKind::Make);
  LevelObjectKinds::Register("MessyHair", MessyHairKind::Make);
}

}  // namespace game
