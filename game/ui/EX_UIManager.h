#pragma once

#include "game/ui/UIManager.h"

namespace game {

// The game's screen manager: the screens' base with the game's events wired in. Its progress
// slider follows the runner from the start to the finish line.
class EX_UIManager : public UIManager<EX_UIManager> {
 public:
  // Where the stage indicator's row goes on the in-play screen. Set in the scene.
  engine::Ref<engine::RectTransform> stageRow;

  // The base's start-up, then the stage row of a level of more than one stage.
  void Start() override;
  // Subscribes to the level's start and end.
  void OnEnable() override;
  void OnDisable() override;
  // The developer keys, then the progress to the finish line.
  void Update() override;

  void NextLevelButton() override;
  // The revive panel's control: no rule of the game can bring a dead run back, so after the
  // base's close it replays the level rather than leave the run stopped.
  void ReviveButton() override;
  void ReplayButton() override;
  // The base's, then the in-play screen shows.
  void PlayButton() override;

 private:
  // The level is won: confetti, then the level-complete panel with 3 stars.
  void ShowLevelWon();
  void UpdateProgress();

  // The level's finish line, for the progress slider.
  engine::Ref<engine::GameObject> m_finish;
  bool m_finishSought = false;
};

}  // namespace game
