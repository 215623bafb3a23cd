#include "game/ui/StageUIManager.h"

namespace game {

void StageUIManager::NextStage() {
}

void StageUIManager::Finish() {
}

}  // namespace game
