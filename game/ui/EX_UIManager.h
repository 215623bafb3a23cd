#pragma once

#include "game/core/Singleton.h"

namespace game {

// The screen manager: level labels, the level-complete and game-over panels, confetti.
class EX_UIManager : public Singleton<EX_UIManager> {
 public:
  // Subscribes to the level's start and end.
  void OnEnable() override;
  void OnDisable() override;

  // Writes "LEVEL " and the 1-based level number into the level labels; before the first frame.
  void SetLevelNumber();
  // Shows the confetti of a won level.
  void ConfettiEnable();
  // Seconds before the level-complete panel's continue control shows.
  static constexpr float kContinueAfterSeconds = 1.0f;

  // Opens the level-complete panel with the given number of stars and slides the balance in.
  // Until the panel has its continue control, the reward is taken when that control would
  // show.
  void ShowLevelCompletePanel(int stars);
  // Pays the level's money into the balance, times the income multiplier; once per level,
  // however often it runs.
  void ShowReward();
  // Hides the in-play screen and shows the game-over panel.
  void ShowGameOverPanel();

 private:
  // The level is won: confetti, then the level-complete panel with 3 stars.
  void ShowLevelWon();

  bool m_rewardTaken = false;
};

}  // namespace game
