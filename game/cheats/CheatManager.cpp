/*
 * Turns taps into an open cheat panel and the panel's presses into game changes, with the
 * preferences as memory between scenes. A matching tap record, a request event and the saved flag
 * read in Start all lead to OpenCheatPanel. The panel's handlers act through the currency and
 * screen singletons, or flip a flag and update the control that shows it. Those that change
 * preferences and then replay save first, so the next scene reads the new values. A scene
 * reference or singleton that is absent makes its step do nothing.
 */
#include "game/cheats/CheatManager.h"

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Input.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/cheats/CheatCode.h"
#include "game/core/DPManager.h"
#include "game/core/EventManager.h"
#include "game/core/SceneContract.h"
#include "game/economy/EX_CurrencyManager.h"
#include "game/ui/EX_UIManager.h"

namespace game {

namespace {

constexpr glm::vec4 kInvisible{0.0f, 0.0f, 0.0f, 0.0f};

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Clears the colour rather than deactivating the object, so a button treated this way stays active
// and can still be pressed.
void MakeInvisible(engine::GameObject* object) {
  if (object == nullptr) return;
  if (auto* image = object->GetComponent<engine::Image>()) image->SetColour(kInvisible);
}

void SetLabel(const engine::Ref<engine::GameObject>& control, std::string_view text) {
  if (!control) return;
  if (auto* label = control->GetComponentInChildren<engine::TextLabel>(true)) label->SetText(text);
}

bool IsOn(std::string_view key, int fallback) {
  return engine::PlayerPrefs::GetInt(key, fallback) != 0;
}

}  // namespace

void CheatManager::Start() {
  if (engine::PlayerPrefs::GetInt(PrefKeys::kCheatPanelOn, 0) == 1) OpenCheatPanel();
  HideSpeedButtonLooks();
  SetSpeedButtonShown(IsOn(PrefKeys::kCheatSpeedBtn, 0));
  SetAdsLabel(DPManager::ReadShowAds() != 0);
  if (Buttons) {
    for (engine::Image* image : Buttons->GetComponentsInChildren<engine::Image>(true)) {
      image->SetColour(kInvisible);
    }
  }
}

void CheatManager::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Z)) SetSpeedMode();
}

void CheatManager::OnEnable() {
  EventManager::OnPlayStarted.Add<&CheatManager::CloseCheatButtons>(*this);
  EventManager::OnCheatPanelRequested.Add<&CheatManager::OpenCheatPanel>(*this);
}

// Names the same methods and object as OnEnable, so each subscription is paired with its removal.
void CheatManager::OnDisable() {
  EventManager::OnPlayStarted.Remove<&CheatManager::CloseCheatButtons>(*this);
  EventManager::OnCheatPanelRequested.Remove<&CheatManager::OpenCheatPanel>(*this);
}

void CheatManager::AddLeft() {
  AddTap(CheatCode::kLeft);
}

void CheatManager::AddRight() {
  AddTap(CheatCode::kRight);
}

void CheatManager::AddTap(char side) {
  CurrentCheatText.push_back(side);
  // With the record "RLRLRR", a left tap makes seven letters; dropping the oldest leaves "LRLRRL",
  // which can then match a six-letter code.
  if (CurrentCheatText.size() > CheatCode::kMaxLength) CurrentCheatText.erase(0, 1);
  // The last taps of the code's own length: a shorter code opens the panel whenever it is
  // tapped, not only as the very first taps of the scene.
  if (!PanelCode.empty() && CurrentCheatText.ends_with(PanelCode)) OpenCheatPanel();
}

void CheatManager::OpenCheatPanel() {
  Show(CheatPanel, true);
  engine::PlayerPrefs::SetInt(PrefKeys::kCheatPanelOn, 1);
  engine::Time::SetTimeScale(0.0f);
}

void CheatManager::CloseCheatPanel() {
  Show(CheatPanel, false);
  engine::PlayerPrefs::SetInt(PrefKeys::kCheatPanelOn, 0);
  // Time runs at 1 afterwards, whatever the scale was before the panel opened.
  engine::Time::SetTimeScale(1.0f);
}

void CheatManager::CloseCheatButtons() {
  Show(Buttons, false);
  HideSpeedButtonLooks();
}

void CheatManager::AddMoney() {
  if (EX_CurrencyManager* currency = EX_CurrencyManager::Instance()) {
    currency->EarnMoney(kMoneyGift, 1.0f);
  }
}

void CheatManager::NextLevel() {
  if (EX_UIManager* screens = EX_UIManager::Instance()) screens->NextLevelButtonForLevelDesign();
}

void CheatManager::PrevLevel() {
  if (EX_UIManager* screens = EX_UIManager::Instance()) {
    screens->PreviousLevelButtonForLevelDesign();
  }
}

void CheatManager::ResetGame() {
  // Must come before the replay. It also clears the saved panel flag and the speed button switch,
  // both of which Start reads with a fallback of 0.
  engine::PlayerPrefs::DeleteAll();
  // With "level" gone, the replay control's step back after a win stays at the first level.
  if (EX_UIManager* screens = EX_UIManager::Instance()) screens->ReplayButton();
}

void CheatManager::ShowSpeedButton() {
  // Reads the saved value rather than the button's state, so the switch agrees with what Start
  // will show after a reload. A key not yet saved counts as off, so the first press stores 1.
  const bool was = IsOn(PrefKeys::kCheatSpeedBtn, 0);
  engine::PlayerPrefs::SetInt(PrefKeys::kCheatSpeedBtn, was ? 0 : 1);
  SetSpeedButtonShown(!was);
}

void CheatManager::SetSpeedMode() {
  // Kept only in this object and handed to the runner as a copy; the flag still flips when no
  // runner is set.
  speedMode = !speedMode;
  if (runner) runner->speedMode = speedMode;
}

void CheatManager::ShowAds() {
  // Any value but 0 counts as on, so the flip stores 0 for it.
  const bool was = DPManager::ReadShowAds() != 0;
  engine::PlayerPrefs::SetInt(PrefKeys::kShowAds, was ? 0 : 1);
  SetAdsLabel(!was);
  if (EX_UIManager* screens = EX_UIManager::Instance()) screens->ReplayButton();
}

void CheatManager::SetSpeedButtonShown(bool shown) {
  Show(SpeedButton, shown);
  SetLabel(SpeedONOFFButton, shown ? kSpeedOnText : kSpeedOffText);
}

void CheatManager::SetAdsLabel(bool on) {
  SetLabel(AdsONOFFButton, on ? kAdsOnText : kAdsOffText);
}

void CheatManager::HideSpeedButtonLooks() {
  if (!SpeedButton) return;
  MakeInvisible(SpeedButton.Get());
  // Without a child there is no icon to fetch, and the null passed instead is ignored by
  // MakeInvisible.
  MakeInvisible(SpeedButton->transform().childCount() > 0
                    ? &SpeedButton->transform().GetChild(0)->gameObject()
                    : nullptr);
}

}  // namespace game
