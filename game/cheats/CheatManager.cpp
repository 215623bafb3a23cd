#include "game/cheats/CheatManager.h"

#include "game/core/EventManager.h"

namespace game {

void CheatManager::OnEnable() {
  EventManager::OnPlayStarted.Add<&CheatManager::CloseCheatButtons>(*this);
}

void CheatManager::OnDisable() {
  EventManager::OnPlayStarted.Remove<&CheatManager::CloseCheatButtons>(*this);
}

void CheatManager::CloseCheatButtons() {
}

}  // namespace game
