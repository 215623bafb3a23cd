#include "game/cheats/CheatManager.h"

namespace game {

void CheatManager::CloseCheatButtons() {
}

}  // namespace game
