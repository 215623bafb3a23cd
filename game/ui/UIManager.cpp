/*
 * Switches a level's panels on and off and carries the player's choices across scene reloads.
 * Controls that change level write the level preference first and then call Reload, since the
 * preferences are what the next load can still read. After a win the flow is
 * ShowLevelCompletePanel, then ShowReward, each revealing its follow-up control after a delay. The
 * revive countdown ends in the game-over panel unless ReviveButton or SkipButton kills its tween
 * first. The two switches live in the preferences, and SetHaptic and SetSound apply them to the
 * buttons and the engine.
 */
#include "game/ui/UIManager.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Input.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_LevelManager.h"
#include "game/core/EX_TimeManager.h"
#include "game/core/EventManager.h"
#include "game/core/SaturatingAdd.h"
#include "game/core/SceneContract.h"
#include "game/economy/EX_CurrencyManager.h"
#include "game/ui/EX_UIManager.h"

namespace game {

namespace {

// An unset reference is skipped, so a scene may leave out a panel or control.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Counts from 0, which is also the answer when there is no level manager.
int CurrentLevelNumber() {
  const EX_LevelManager* levels = EX_LevelManager::Instance();
  return levels != nullptr ? levels->currentLevelNumber : 0;
}

// Only a stored 1 means on; any other number reads as off, and FlipSwitch then turns it into 1.
bool IsOn(std::string_view key, int fallback) {
  return engine::PlayerPrefs::GetInt(key, fallback) == 1;
}

constexpr int kHapticFallback = 1;
// A fresh install starts silent.
constexpr int kSoundFallback = 0;

}  // namespace

template <class T>
void UIManager<T>::Start() {
  SetHaptic();
  SetSound();
}

template <class T>
void UIManager<T>::Update() {
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetKeyDown(KeyCode::RightArrow)) NextLevelButtonForLevelDesign();
  if (Input::GetKeyDown(KeyCode::LeftArrow)) PreviousLevelButtonForLevelDesign();
  if (Input::GetKeyDown(KeyCode::C)) EventManager::OnCheatPanelRequested.Invoke();
  if (Input::GetKeyDown(KeyCode::R)) ReplayButton();
  // The plain R check above has matched as well, so ReplayButton has already run once. DeleteAll
  // wipes any level it stored, and the second call then starts from the level fallback of 0.
  if (Input::GetKey(KeyCode::LeftShift) && Input::GetKeyDown(KeyCode::R)) {
    engine::PlayerPrefs::DeleteAll();
    ReplayButton();
  }
}

template <class T>
void UIManager<T>::NextLevelButton() {
  Reload();
}

template <class T>
void UIManager<T>::ReviveButton() {
  // Stopped before the panel closes, because the countdown's completion would open the game-over
  // panel.
  engine::Tweens::Kill(kReviveTweenId);
  HideRevivePanel();
}

template <class T>
void UIManager<T>::ReplayButton() {
  const EX_GameManager* manager = EX_GameManager::Instance();
  // Only a win steps the stored level back: 5 becomes 4, while 0 stays 0. In other states the
  // preference is left alone.
  if (manager != nullptr && manager->state == EX_GameManager::STATE::Win) {
    const int level = engine::PlayerPrefs::GetInt(PrefKeys::kLevel, 0);
    engine::PlayerPrefs::SetInt(PrefKeys::kLevel, level > 0 ? level - 1 : 0);
  }
  Reload();
}

template <class T>
void UIManager<T>::PlayButton() {
  engine::Time::SetTimeScale(1.0f);
  Show(playButton, false);
}

template <class T>
void UIManager<T>::ShowLevelCompletePanel(int value) {
  starValue = value;
  Show(playUi, false);
  EX_CurrencyManager* currency = EX_CurrencyManager::Instance();
  if (levelCollectedMoneyText && currency != nullptr) {
    levelCollectedMoneyText->SetText(
        EX_CurrencyManager::MoneyToText(currency->InGameMoney * currency->IncomeMultiplier()));
  }
  Show(levelCompletePanel, true);
  if (currency != nullptr) currency->ShowCurrency();
  if (Incrementals) {
    engine::Tweens::LocalMoveX(*Incrementals, 0.0f, kIncrementalsInSeconds)
        .SetEase(engine::Ease::OutBack);
  }
  EX_TimeManager::Timer(kControlDelaySeconds, [this] {
    Show(cntIncButton, true);
  }).SetTarget(this->gameObject());
}

template <class T>
void UIManager<T>::ShowReward() {
  // The continue control hides itself, but a second press in the same frame, or a binding
  // of its own, must not pay again.
  if (m_rewardTaken) return;
  // Set before paying, and nothing in this class clears it, so another payment takes a new
  // manager.
  m_rewardTaken = true;
  Show(cntIncButton, false);
  if (Incrementals) {
    // One and a half screen widths, for example 1620 on a screen 1080 wide.
    const float away = 1.5f * static_cast<float>(engine::Screen::width());
    engine::Tweens::LocalMoveX(*Incrementals, away, kIncrementalsOutSeconds)
        .SetEase(engine::Ease::InBack);
  }
  if (EX_CurrencyManager* currency = EX_CurrencyManager::Instance()) {
    currency->EarnMoney(currency->InGameMoney, 1.0f);
  }
  Show(reward, true);
  EX_TimeManager::Timer(kControlDelaySeconds, [this] {
    Show(nextLevelButton, true);
  }).SetTarget(this->gameObject());
}

template <class T>
void UIManager<T>::ShowGameOverPanel() {
  Show(playUi, false);
  Show(gameOverPanel, true);
}

template <class T>
void UIManager<T>::ShowRevivePanel() {
  // Emptied before the panel appears, so a full bar from an earlier countdown does not show.
  if (fillbar) fillbar->SetFillAmount(0.0f);
  Show(revivePanel, true);
  // Without a bar no countdown starts, and the panel waits for ReviveButton or SkipButton.
  if (!fillbar) return;
  engine::Image& bar = *fillbar;
  // The fill runs to 1 over three seconds. The id is what the two buttons use to find this tween.
  engine::Tweens::To([&bar] { return bar.fillAmount(); },
                     [&bar](float fill) { bar.SetFillAmount(fill); }, 1.0f, kReviveSeconds)
      .SetTarget(bar)
      .SetId(kReviveTweenId)
      .OnComplete([this] {
        HideRevivePanel();
        ShowGameOverPanel();
      });
}

template <class T>
void UIManager<T>::HideRevivePanel() {
  Show(revivePanel, false);
}

template <class T>
void UIManager<T>::SkipButton() {
  // Does at once what the countdown does at its end; the kill keeps that from happening a second
  // time.
  engine::Tweens::Kill(kReviveTweenId);
  HideRevivePanel();
  ShowGameOverPanel();
}

template <class T>
void UIManager<T>::HomeButton() {
  // The game has one scene: home is its start screen.
  Reload();
}

template <class T>
void UIManager<T>::PreviousLevelButtonForLevelDesign() {
  const int level = CurrentLevelNumber();
  // At level 0 there is nothing to step back to, so neither the preference nor the scene changes.
  if (level - 1 < 0) return;
  engine::PlayerPrefs::SetInt(PrefKeys::kLevel, level - 1);
  Reload();
}

template <class T>
void UIManager<T>::NextLevelButtonForLevelDesign() {
  engine::PlayerPrefs::SetInt(PrefKeys::kLevel, SaturatingAdd(CurrentLevelNumber(), 1));
  Reload();
}

template <class T>
void UIManager<T>::FlipSwitch(std::string_view key, int fallback) {
  const bool wasOn = IsOn(key, fallback);
  engine::PlayerPrefs::SetInt(key, wasOn ? 0 : 1);
  // Ends any vibration still running, also when the switch goes off and no new one follows.
  engine::Haptics::Stop();
  if (!wasOn) engine::Haptics::PlayConstant(kConfirmAmplitude, kConfirmFrequency, kConfirmSeconds);
}

template <class T>
void UIManager<T>::HapticButton() {
  FlipSwitch(PrefKeys::kHapticOn, kHapticFallback);
  SetHaptic();
}

template <class T>
void UIManager<T>::SoundButton() {
  FlipSwitch(PrefKeys::kSoundOn, kSoundFallback);
  SetSound();
}

template <class T>
void UIManager<T>::SetHaptic() {
  const bool on = IsOn(PrefKeys::kHapticOn, kHapticFallback);
  Show(HapticButtonUIs[1], on);
  Show(HapticButtonUIs[0], !on);
  engine::Haptics::SetHapticsActive(on);
}

template <class T>
void UIManager<T>::SetSound() {
  const bool on = IsOn(PrefKeys::kSoundOn, kSoundFallback);
  Show(SoundButtonUIs[1], on);
  Show(SoundButtonUIs[0], !on);
  engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
}

template <class T>
void UIManager<T>::SetLevelNumber() {
  // The stored number counts from 0 and the label from 1: level 4 reads "LEVEL 5".
  const std::string text = "LEVEL " + std::to_string(SaturatingAdd(CurrentLevelNumber(), 1));
  for (const auto& label : levelTxts) {
    if (label) label->SetText(text);
  }
}

template <class T>
void UIManager<T>::ConfettiEnable() {
  Show(confetti, true);
}

template <class T>
void UIManager<T>::UpdateProgressBar(float player, float finish) {
  if (!progressionSlider) return;
  // A player at 25 with the finish at 100 gives 0.25. A finish that is not a number fails the
  // comparison and gives 0; the check below catches a bad player value or an infinite quotient.
  // Ratios above 1 are passed on unclamped.
  const float progress = finish > 0.0f ? player / finish : 0.0f;
  progressionSlider->SetValue(std::isfinite(progress) ? progress : 0.0f);
}

template <class T>
void UIManager<T>::Reload() {
  this->gameObject().scene().RequestReload();
}

// The member definitions are in this source file, so a manager of another type needs its own
// instantiation here to link.
template class UIManager<EX_UIManager>;

}  // namespace game
