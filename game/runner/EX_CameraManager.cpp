#include "game/runner/EX_CameraManager.h"

namespace game {

void EX_CameraManager::ChangeCamState(CameraState /*state*/, float /*time*/) {
}

}  // namespace game
