#pragma once

#include "game/core/GameEvent.h"

namespace game {

// The four game-wide events through which the start of play and the end of the run reach
// the hair strands and the character. Subscribers add their handlers in OnEnable and remove
// them in OnDisable, so inactive or destroyed objects are never called.
class EventManager {
 public:
  EventManager() = delete;

  // Raised by EX_GameManager::StartGame when play begins.
  static GameEvent OnGameStart;
  // Raised by a finish wall when the player runs into it.
  static GameEvent OnPlayerHitFinWall;
  // Raised when the player reaches the end of the finish road.
  static GameEvent OnPlayerEnd;
  // Raised by nothing yet; kept for phase stations.
  static GameEvent OnPlayerEnterPhase;
};

}  // namespace game
