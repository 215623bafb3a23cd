/*
 * Holds the single program-wide instance of each event. They outlive scene loads, so a handler
 * that is not removed stays in the list.
 */
#include "game/core/EventManager.h"

namespace game {

GameEvent EventManager::OnGameStart;
GameEvent EventManager::OnPlayerHitFinWall;
GameEvent EventManager::OnPlayerEnd;
GameEvent EventManager::OnPlayerEnterPhase;
GameEvent EventManager::OnLevelReady;
GameEvent EventManager::OnPlayStarted;
GameEvent EventManager::OnLevelWon;
GameEvent EventManager::OnLevelLost;
GameEvent EventManager::OnStageAdvanced;
GameEvent EventManager::OnLastStageDone;
GameEvent EventManager::OnCheatPanelRequested;

}  // namespace game
