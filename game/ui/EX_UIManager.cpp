#include "game/ui/EX_UIManager.h"

namespace game {

void EX_UIManager::SetLevelNumber() {
}

void EX_UIManager::ConfettiEnable() {
}

void EX_UIManager::ShowLevelCompletePanel(int /*stars*/) {
}

void EX_UIManager::ShowGameOverPanel() {
}

}  // namespace game
