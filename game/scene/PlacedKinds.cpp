#include "game/scene/PlacedKinds.h"

#include "game/runner/RunnerKinds.h"

namespace game {

void PlacedKinds::RegisterAll() {
  static const bool registered = [] {
    RunnerKinds::Register();
    return true;
  }();
  (void)registered;
}

}  // namespace game
