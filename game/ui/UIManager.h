#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Singleton.h"

namespace game {

// The screens of a level and their controls: the start screen's play control and switches, the
// in-play screen's level label and progress, the level-complete panel that pays the level's
// money, the game-over panel and the revive panel with its countdown; the navigation (next
// level, replay, home, the level-design steps) and the desktop's developer keys. Every control
// that leaves the level reloads the scene, so the managers start afresh. The fields are the
// scene's (GameScreens builds them). T is the concrete manager.
template <class T>
class UIManager : public Singleton<T> {
 public:
  // The revive countdown's seconds, its tweens' id, and the delays of the result panels'
  // controls.
  static constexpr float kReviveSeconds = 3.0f;
  static constexpr int kReviveTweenId = 1;
  static constexpr float kControlDelaySeconds = 1.0f;
  // The slide of the level-complete panel's upgrades in and out.
  static constexpr float kIncrementalsInSeconds = 0.45f;
  static constexpr float kIncrementalsOutSeconds = 0.2f;
  // The short vibration that confirms a switch turned on.
  static constexpr float kConfirmAmplitude = 0.25f;
  static constexpr float kConfirmFrequency = 0.22f;
  static constexpr float kConfirmSeconds = 0.2f;

  engine::Ref<engine::GameObject> revivePanel;
  engine::Ref<engine::Image> fillbar;
  engine::Ref<engine::GameObject> gameOverPanel;
  engine::Ref<engine::GameObject> levelCompletePanel;
  engine::Ref<engine::TextLabel> levelCollectedMoneyText;
  engine::Ref<engine::GameObject> playButton;
  // Every label that shows "LEVEL <n>".
  std::vector<engine::Ref<engine::TextLabel>> levelTxts;
  engine::Ref<engine::GameObject> confetti;
  engine::Ref<engine::Slider> progressionSlider;
  // Stars of the last level-complete panel.
  int starValue = 0;
  engine::Ref<engine::Transform> Incrementals;
  engine::Ref<engine::GameObject> nextLevelButton;
  engine::Ref<engine::GameObject> cntIncButton;
  engine::Ref<engine::GameObject> reward;
  engine::Ref<engine::GameObject> playUi;
  // The looks of the two switches: element 0 off, element 1 on.
  std::array<engine::Ref<engine::GameObject>, 2> HapticButtonUIs;
  std::array<engine::Ref<engine::GameObject>, 2> SoundButtonUIs;

  // Before the first frame: the switches from the preferences.
  void Start() override;
  // The developer keys: arrows step through the levels, C opens the cheat panel, R replays,
  // left shift + R forgets every preference and replays.
  void Update() override;

  virtual void NextLevelButton();
  // Ends the countdown and closes the revive panel.
  virtual void ReviveButton();
  // After a win the level just won loads again; otherwise the current one.
  virtual void ReplayButton();
  // Time runs at its normal rate and the play control goes.
  virtual void PlayButton();

  void ShowLevelCompletePanel(int value);
  // Pays the level's money into the balance, once per level however often it runs.
  void ShowReward();
  void ShowGameOverPanel();
  void ShowRevivePanel();
  void HideRevivePanel();
  void SkipButton();
  void HomeButton();
  void PreviousLevelButtonForLevelDesign();
  void NextLevelButtonForLevelDesign();
  void HapticButton();
  void SoundButton();
  // Writes "LEVEL " and the 1-based level number into every level label.
  void SetLevelNumber();
  void ConfettiEnable();
  // The progress slider at player / finish; 0 while there is no finish ahead (finish 0 or
  // below, or a value that is no number).
  void UpdateProgressBar(float player, float finish);

 private:
  void SetHaptic();
  void SetSound();
  // Flips the 0/1 switch preference key (default fallback), with the confirming vibration
  // when it turns on.
  static void FlipSwitch(std::string_view key, int fallback);
  void Reload();

  bool m_rewardTaken = false;
};

}  // namespace game
