#include "game/collection/CollectionKinds.h"

#include "game/core/LevelObjectKinds.h"

namespace game {

void CollectionKinds::Register() {
}

}  // namespace game
