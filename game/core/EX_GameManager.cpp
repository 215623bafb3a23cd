/*
 * Runs a level from start to win or loss, keeps the dress experience bar, and switches a character
 * between animation and ragdoll. The bar lies between previousXp and nextXP, with _evolveLevel as
 * the index into dressEvolveXps; both ways of changing the experience end in ShowDressProgress,
 * which redraws labels, pictures and fills from those fields. LoadDressFillBar has to come before
 * IncreaseDressFillBar, because it takes nextXP, 0 by default, from the table.
 */
#include "game/core/EX_GameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Culture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Analytics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/EventManager.h"

namespace game {

void EX_GameManager::Start() {
  engine::Analytics::LevelStarted(ShownLevelNumber());
  GameManager::Start();
  if (Banner) Banner->SetActive(false);
}

void EX_GameManager::StartGame() {
  EventManager::OnGameStart.Invoke();
  state = STATE::Play;
  EventManager::OnPlayStarted.Invoke();
}

void EX_GameManager::Win() {
  // Checked before the analytics call, so a level that is already over reports no second result.
  if (IsOver()) return;
  engine::Analytics::LevelCompleted(ShownLevelNumber());
  GameManager::Win();
}

void EX_GameManager::Lose() {
  if (IsOver()) return;
  engine::Analytics::LevelFailed(ShownLevelNumber());
  GameManager::Lose();
}

// With 3 stages the index goes 0, 1, 2; a call made at 2 leaves it there and wins.
void EX_GameManager::NextStage() {
  if (currentStageIndex + 1 < stageCount) {
    ++currentStageIndex;
    EventManager::OnStageAdvanced.Invoke();
    return;
  }
  EventManager::OnLastStageDone.Invoke();
  Win();
}

// With thresholds 10, 30, 60 and an empty bar, a gain of 25 gives level 1 between 10 and 30,
// filled to (25 - 10) / 20 = 0.75. A gain of 45 also stops at level 1, with a full bar; the next
// gain then evolves again.
void EX_GameManager::IncreaseDressFillBar(float xp) {
  const int n = static_cast<int>(dressEvolveXps.size());
  if (_maxed || n == 0) return;
  currentXp += xp;
  if (currentXp >= nextXP) {
    ++_evolveLevel;
    if (_evolveLevel >= n) _maxed = true;
    if (dressWearer) dressWearer->ChangeDressByButton(_evolveLevel);
    if (_evolveLevel < n) {
      previousXp = nextXP;
      nextXP = std::min(dressEvolveXps[_evolveLevel], dressEvolveXps[n - 1]);
    } else {
      // The wearer has already been given n. The level steps back to n - 1 so that it remains a
      // valid index, and experience beyond the last threshold is dropped.
      _evolveLevel = n - 1;
      currentXp = dressEvolveXps[n - 1];
    }
  }
  ShowDressProgress(kDressFillSeconds);
}

// Counts up one level for each threshold reached, so _evolveLevel must still be 0 on entry. With
// thresholds 10, 30, 60 and xp 35 it ends at level 2 between 30 and 60, filled to 5 / 30; with xp
// 70 it is maxed at level 2.
void EX_GameManager::LoadDressFillBar(float xp) {
  const int n = static_cast<int>(dressEvolveXps.size());
  if (n == 0) return;
  previousXp = nextXP;
  currentXp = xp;
  _evolveLevel = std::clamp(_evolveLevel, 0, n - 1);
  float next = dressEvolveXps[_evolveLevel];
  nextXP = next;
  for (int i = 0; i < n; ++i) {
    if (!(xp >= dressEvolveXps[i])) continue;
    ++_evolveLevel;
    previousXp = next;
    if (_evolveLevel < n) {
      next = dressEvolveXps[_evolveLevel];
    } else {
      _evolveLevel = n - 1;
      _maxed = true;
      next = dressEvolveXps[n - 1];
    }
    nextXP = next;
  }
  // The bar on the play screen stands at its load at once.
  ShowDressProgress(0.0f);
}

void EX_GameManager::SetIcons() {
  // An empty table would make last -1, an invalid upper bound for std::clamp.
  if (dressEvolveSprites.empty()) return;
  const int last = static_cast<int>(dressEvolveSprites.size()) - 1;
  const int current = std::clamp(_evolveLevel, 0, last);
  const engine::Sprite& next = dressEvolveSprites[std::min(current + 1, last)];
  if (currentDressIcon) currentDressIcon->SetSprite(dressEvolveSprites[current]);
  for (engine::Image* image : {nextDressImage.Get(), IncrementalDressEvolveBackground.Get(),
                               IncrementalDressEvolveFillbar.Get()}) {
    if (image != nullptr) image->SetSprite(next);
  }
}

float EX_GameManager::DressFill() const {
  if (_maxed) return 1.0f;
  const float span = nextXP - previousXp;
  if (!(span > 0.0f)) return 1.0f;
  const float fill = (currentXp - previousXp) / span;
  // std::clamp would hand a NaN straight through, so it becomes an empty bar here.
  return std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f);
}

void EX_GameManager::ShowDressProgress(float screenBarSeconds) {
  if (currentEvolveXp) currentEvolveXp->SetText(engine::Culture::FormatGeneral(previousXp));
  if (nextEvolveXp) nextEvolveXp->SetText(engine::Culture::FormatGeneral(nextXP));
  SetIcons();
  const float fill = DressFill();
  if (_DressEvolveFillbar) TweenFill(*_DressEvolveFillbar, fill, screenBarSeconds);
  if (IncrementalDressEvolveFillbar) {
    TweenFill(*IncrementalDressEvolveFillbar, fill, kDressFillSeconds);
  }
}

void EX_GameManager::TweenFill(engine::Image& bar, float fill, float seconds) {
  if (seconds <= 0.0f) {
    bar.SetFillAmount(fill);
    return;
  }
  // Both lambdas hold the bar by reference, so it must outlive the tween.
  engine::Tweens::To([&bar] { return bar.fillAmount(); },
                     [&bar](float amount) { bar.SetFillAmount(amount); }, fill, seconds)
      .SetTarget(bar);
}

void EX_GameManager::Finish() {
  if (!_DressEvolveFillbar) return;
  if (engine::Transform* bar = _DressEvolveFillbar->transform().parent()) {
    bar->gameObject().SetActive(false);
  }
}

void EX_GameManager::CharacterRagdoll(engine::Transform& root) {
  SetRagdoll(root, true);
}

void EX_GameManager::CharacterUnRagdoll(engine::Transform& root) {
  SetRagdoll(root, false);
}

void EX_GameManager::SetRagdoll(engine::Transform& root, bool loose) {
  engine::GameObject& character = root.gameObject();
  // This loop covers the root's own body too, so the root's opposite setting has to come after it.
  for (engine::Rigidbody* body : character.GetComponentsInChildren<engine::Rigidbody>()) {
    body->SetIsKinematic(!loose);
  }
  if (auto* animator = character.GetComponent<engine::Animator>()) animator->SetEnabled(!loose);
  // The root's own body carries the character: it stays put while the limbs fall.
  if (auto* rootBody = character.GetComponent<engine::Rigidbody>()) rootBody->SetIsKinematic(loose);
}

}  // namespace game
