#include "game/ui/EX_UIManager.h"

#include "game/core/EX_TimeManager.h"
#include "game/core/EventManager.h"
#include "game/economy/EX_CurrencyManager.h"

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
  if (EX_CurrencyManager* currency = EX_CurrencyManager::Instance()) currency->ShowCurrency();
  EX_TimeManager::Timer(kContinueAfterSeconds, [this] { ShowReward(); }).SetTarget(gameObject());
}

void EX_UIManager::ShowReward() {
  if (m_rewardTaken) return;
  m_rewardTaken = true;
  if (EX_CurrencyManager* currency = EX_CurrencyManager::Instance()) {
    currency->EarnMoney(currency->InGameMoney, 1.0f);
  }
}

void EX_UIManager::ShowGameOverPanel() {
}

void EX_UIManager::ShowLevelWon() {
  ConfettiEnable();
  ShowLevelCompletePanel(3);
}

}  // namespace game
