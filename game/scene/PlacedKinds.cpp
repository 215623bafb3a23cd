/*
 * Gathers four subsystems' registrations behind one call; the initialiser of a function-local
 * static runs them once, however often loading code asks.
 */
#include "game/scene/PlacedKinds.h"

#include "game/collection/CollectionKinds.h"
#include "game/combat/CombatKinds.h"
#include "game/finish/FinishKinds.h"
#include "game/runner/RunnerKinds.h"

namespace game {

void PlacedKinds::RegisterAll() {
  static const bool registered = [] {
    RunnerKinds::Register();
    CombatKinds::Register();
    CollectionKinds::Register();
    FinishKinds::Register();
    return true;
  }();
  (void)registered;
}

}  // namespace game
