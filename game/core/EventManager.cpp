#include "game/core/EventManager.h"

namespace game {

GameEvent EventManager::OnGameStart;
GameEvent EventManager::OnPlayerHitFinWall;
GameEvent EventManager::OnPlayerEnd;
GameEvent EventManager::OnPlayerEnterPhase;

}  // namespace game
