#include "game/ui/EX_UIManager.h"

#include "game/core/EventManager.h"

namespace game {

void EX_UIManager::OnEnable() {
  EventManager::OnLevelReady.Add<&EX_UIManager::SetLevelNumber>(*this);
  EventManager::OnLevelWon.Add<&EX_UIManager::ShowLevelWon>(*this);
  EventManager::OnLevelLost.Add<&EX_UIManager::ShowGameOverPanel>(*this);
}

void EX_UIManager::OnDisable() {
  EventManager::OnLevelReady.Remove<&EX_UIManager::SetLevelNumber>(*this);
  EventManager::OnLevelWon.Remove<&EX_UIManager::ShowLevelWon>(*this);
  EventManager::OnLevelLost.Remove<&EX_UIManager::ShowGameOverPanel>(*this);
}

void EX_UIManager::SetLevelNumber() {
}

void EX_UIManager::ConfettiEnable() {
}

void EX_UIManager::ShowLevelCompletePanel(int /*stars*/) {
}

void EX_UIManager::ShowGameOverPanel() {
}

void EX_UIManager::ShowLevelWon() {
  ConfettiEnable();
  ShowLevelCompletePanel(3);
}

}  // namespace game
