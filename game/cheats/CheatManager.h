#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/runner/PlayerController.h"

namespace game {

// The hidden cheat panel for testers: two invisible tap areas on the start screen record the
// taps, and when the last ones spell the panel code the panel opens and the game pauses. The
// panel adds money, steps between levels, resets all progress and switches the on-screen speed
// button and the ads flag. The open panel is kept in the preferences, so a panel left open
// across a reload (its own level and reset buttons) opens again, paused, in the next scene.
// The fields are the scene's (CheatScene builds them).
class CheatManager : public Singleton<CheatManager> {
 public:
  // The money one press of the add-money button pays, before the income multiplier.
  static constexpr float kMoneyGift = 100000000.0f;
  // The two switches' labels.
  static constexpr std::string_view kSpeedOnText = "Speed: ON";
  static constexpr std::string_view kSpeedOffText = "Speed: OFF";
  static constexpr std::string_view kAdsOnText = "ADS: ON";
  static constexpr std::string_view kAdsOffText = "ADS: OFF";

  // The last taps, oldest first, at most CheatCode::kMaxLength: CheatCode::kLeft or kRight
  // each. A string of letters rather than a list of them, so a tap allocates nothing. Lives
  // for the scene.
  std::string CurrentCheatText;
  // The tap sequence that opens the panel, in the same letters; empty never opens it.
  std::string PanelCode;
  // The panel, hidden until it opens.
  engine::Ref<engine::GameObject> CheatPanel;
  // The holder of the start screen's two tap areas.
  engine::Ref<engine::GameObject> Buttons;
  // The panel's speed-button switch and ads switch; a text label below each shows its state.
  engine::Ref<engine::GameObject> SpeedONOFFButton;
  engine::Ref<engine::GameObject> AdsONOFFButton;
  // The invisible on-screen button that switches the speed mode, shown while the preference
  // "CheatSpeedBtn" is on; its first child is its icon.
  engine::Ref<engine::GameObject> SpeedButton;
  // The speed mode: the runner runs faster. Off after every reload.
  bool speedMode = false;
  // The runner the speed mode is handed to, since the runner cannot look up to the cheats.
  engine::Ref<PlayerController> runner;

  // Before the first frame: opens the panel when it was left open, hides the speed button's
  // looks, shows it and both switches' labels from the preferences, and hides the tap areas'
  // looks.
  void Start() override;
  // The desktop's developer key Z switches the speed mode.
  void Update() override;
  // Subscribes to the start of play and to the screens' request for the panel.
  void OnEnable() override;
  void OnDisable() override;

  // Scene bindings of the left and right tap areas: record the tap; the panel opens when the
  // last taps spell PanelCode.
  void AddLeft();
  void AddRight();
  // Shows the panel, keeps it open across reloads ("CheatPanelOn" 1) and pauses the game
  // (time scale 0).
  void OpenCheatPanel();
  // The close control: hides the panel, "CheatPanelOn" 0, time scale 1.
  void CloseCheatPanel();
  // Bound to play start: hides the tap areas for the rest of the level and the speed button's
  // looks again.
  void CloseCheatButtons();
  // Adds kMoneyGift times the income multiplier to the balance.
  void AddMoney();
  // The screens' level-design steps: the next level, or the previous one unless this is the
  // first; the scene reloads.
  void NextLevel();
  void PrevLevel();
  // Forgets every preference and replays: the first level, with nothing bought or saved.
  void ResetGame();
  // The speed-button switch: flips "CheatSpeedBtn", shows or hides SpeedButton, relabels.
  void ShowSpeedButton();
  // SpeedButton's binding: switches speedMode.
  void SetSpeedMode();
  // The ads switch: flips "ShowAds", relabels, and replays so the level starts with the flag.
  void ShowAds();

 private:
  // Records a tap (CheatCode::kLeft or kRight), keeping the last CheatCode::kMaxLength.
  void AddTap(char side);
  // The speed button shown or hidden, and its switch's label to match.
  void SetSpeedButtonShown(bool shown);
  void SetAdsLabel(bool on);
  // The speed button's image and its icon's image fully transparent: it works unseen.
  void HideSpeedButtonLooks();
};

}  // namespace game
