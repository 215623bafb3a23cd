#pragma once

#include "game/core/GameEvent.h"

namespace game {

// The game-wide events. The first four carry the start of play and the end of the run to the
// hair strands and the character; the others are how the game's spine tells the folders above
// it (screens, camera, shop, cheat panel) what happened, since it may not call them.
// Subscribers add their handlers in OnEnable and remove them in OnDisable, so inactive or
// destroyed objects are never called.
class EventManager {
 public:
  EventManager() = delete;

  // Raised by EX_GameManager::StartGame when play begins, before the state is Play.
  static GameEvent OnGameStart;
  // Raised by a finish wall when the player runs into it.
  static GameEvent OnPlayerHitFinWall;
  // Raised when the player reaches the end of the finish road.
  static GameEvent OnPlayerEnd;
  // Raised by nothing yet; kept for phase stations.
  static GameEvent OnPlayerEnterPhase;

  // Before the first frame, once this load's level number is known: the level labels show it.
  static GameEvent OnLevelReady;
  // Raised by StartGame once the state is Play: the start screen's panels close and the camera
  // takes its run pose.
  static GameEvent OnPlayStarted;
  // The level is won ("level" already saved) or lost: the screens open their panels.
  static GameEvent OnLevelWon;
  static GameEvent OnLevelLost;
  // A stage of the level is done and the next begins, or the last one is done.
  static GameEvent OnStageAdvanced;
  static GameEvent OnLastStageDone;
  // The screens' developer key asks for the cheat panel, which sits above them.
  static GameEvent OnCheatPanelRequested;
};

}  // namespace game
