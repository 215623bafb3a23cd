#pragma once

#include "game/core/Singleton.h"

namespace game {

// The screen manager: level labels, the level-complete and game-over panels, confetti.
class EX_UIManager : public Singleton<EX_UIManager> {
 public:
  // Writes "LEVEL " and the 1-based level number into the level labels; before the first frame.
  void SetLevelNumber();
  // Shows the confetti of a won level.
  void ConfettiEnable();
  // Opens the level-complete panel with the given number of stars.
  void ShowLevelCompletePanel(int stars);
  // Hides the in-play screen and shows the game-over panel.
  void ShowGameOverPanel();
};

}  // namespace game
