#include "game/economy/EX_CurrencyManager.h"

#include "game/core/EventManager.h"

namespace game {

void EX_CurrencyManager::OnEnable() {
  EventManager::OnPlayStarted.Add<&EX_CurrencyManager::CloseCurrency>(*this);
}

void EX_CurrencyManager::OnDisable() {
  EventManager::OnPlayStarted.Remove<&EX_CurrencyManager::CloseCurrency>(*this);
}

void EX_CurrencyManager::CloseCurrency() {
}

}  // namespace game
