/*
 * Bullet strength passes from Hit into a stored value, EvolveCheck turns that value into a level,
 * and PlayPress animates a weight that Update copies to the machine while _evolving is set.
 * ShowEvolved changes the piece's material at the deepest point of the press, between its two
 * halves. _evolving covers both halves and makes Hit return early, so a bullet cannot change the
 * level under a running press. Interact then hands the value to the piece's own controller.
 */
#include "game/collection/CollectableHair.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/character/WholeOrDecimalText.h"
#include "game/collection/CollectableHairController.h"
#include "game/collection/HairBurst.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/EX_GameManager.h"
#include "game/core/SceneContract.h"

namespace game {

namespace {

std::string PositionText(const glm::vec3& position) {
  const auto number = [](float value) { return engine::Culture::Format(value, "F1"); };
  return "(" + number(position.x) + ", " + number(position.y) + ", " + number(position.z) + ")";
}

}  // namespace

// The level stays 0 here even when the starting value already passes thresholds; the first
// accepted hit catches up. With thresholds 10, 20 and 30 and a start of 25, a hit of 1 goes
// straight to level 2.
void CollectableHair::Start() {
  _currentHealth = _maxHealth;
  if (_healthText) {
    _healthText->SetText(engine::Culture::FormatGeneral(_currentHealth));
    _healthText->SetColour(_currentHealth < 0.0f ? kBelowZeroColour : kValueColour);
  }
  WarnWithoutStation();
}

void CollectableHair::Update() {
  if (_evolving) SetPress(_blendShapeWeight);
}

void CollectableHair::Hit(float damage) {
  const EX_GameManager* manager = EX_GameManager::Instance();
  const std::size_t thresholds = manager != nullptr ? manager->evolveDamages.size() : 0;
  // Without a manager the threshold count is 0, which level 0 already meets, so the hit is
  // dropped.
  if (_evolving || _maxed || static_cast<std::size_t>(_evolveLevel) >= thresholds) return;
  const PlayerStatManager* stats = PlayerStatManager::Instance();
  const float strength = (stats != nullptr ? stats->BulletDamage() : 0.0f) + damage;
  // A NaN would pass through std::min into the value, and every later threshold comparison would
  // then fail.
  if (!std::isfinite(strength)) return;
  _currentHealth = std::min(_currentHealth + strength, kMaxValue);
  if (_currentHealth >= kMaxValue) _maxed = true;
  EvolveCheck();
  ShowValue();
}

void CollectableHair::Interact() {
  if (m_touched) return;
  m_touched = true;
  if (auto* volume = gameObject().GetComponent<engine::Collider>()) volume->SetEnabled(false);
  if (_healthText) _healthText->SetText("");
  engine::Tweens::MoveY(transform(), kSunkY, kSinkSeconds);
  // A value of exactly 0 still counts as collectable; below 0 the piece goes down with the
  // machine.
  if (_currentHealth < 0.0f || !_hair) return;
  if (auto* piece = _hair->GetComponent<CollectableHairController>())
    piece->Collect(_currentHealth);
}

void CollectableHair::EvolveCheck() {
  const EX_GameManager* manager = EX_GameManager::Instance();
  if (manager == nullptr) return;
  const std::vector<float>& thresholds = manager->evolveDamages;
  const int count = static_cast<int>(thresholds.size());
  while (_evolveLevel < count) {
    if (_currentHealth >= thresholds[static_cast<std::size_t>(_evolveLevel)]) {
      ++_evolveLevel;
      continue;
    }
    // _currenHair lags behind _evolveLevel until the press has shown the new material, so the
    // press plays for a new level only. With thresholds 10, 20 and 30, a hit from 5 to 25 climbs
    // to level 2 and presses once; a later hit to 27 finds both at 2 and only changes the number.
    if (_evolveLevel >= 1 && _currenHair < _evolveLevel &&
        _currentHealth >= thresholds[static_cast<std::size_t>(_evolveLevel - 1)]) {
      PlayPress();
    }
    return;
  }
  // The top level is the last material; never below the threshold count, so a piece past
  // every threshold ignores later hits even with too few materials.
  _evolveLevel = std::max(count, static_cast<int>(manager->hairMaterials.size()) - 1);
  PlayPress();
}

void CollectableHair::PlayPress() {
  engine::Tweens::Finish(engine::TweenSelector(TweenIds::kHairEvolve, GetInstanceID()));
  _evolving = true;
  const auto pressTo = [this](float weight) {
    return engine::Tweens::To([this] { return _blendShapeWeight; },
                              [this](float value) { _blendShapeWeight = value; }, weight,
                              kPressSeconds)
        .SetId(TweenIds::kHairEvolve, GetInstanceID())
        .SetTarget(*this);
  };
  pressTo(kPressWeight).OnComplete([this, pressTo] {
    ShowEvolved();
    pressTo(0.0f).OnComplete([this] {
      // Update stops copying the weight once _evolving is cleared, so the open position has to be
      // written here.
      SetPress(0.0f);
      _evolving = false;
    });
  });
}

void CollectableHair::ShowEvolved() {
  SetPress(kPressWeight);
  const EX_GameManager* manager = EX_GameManager::Instance();
  // Recorded before the early return, so a level without a material to show does not make later
  // hits replay its press.
  _currenHair = _evolveLevel;
  if (manager == nullptr || manager->hairMaterials.empty() || !_hair) return;
  const std::size_t last = manager->hairMaterials.size() - 1;
  // The level may exceed the last material: level 3 with two materials shows index 1.
  const auto& material =
      manager->hairMaterials[std::min(static_cast<std::size_t>(std::max(_evolveLevel, 0)), last)];
  if (auto* renderer = _hair->GetComponentInChildren<engine::MeshRenderer>()) {
    renderer->SetSharedMaterial(material);
  }
  if (material) HairBurst::Show(_hair->transform().position(), material->colour, kBurstSeconds);
}

void CollectableHair::ShowValue() {
  if (!_healthText) return;
  _healthText->SetText(WholeOrDecimalText::Format(_currentHealth));
  _healthText->SetColour(_currentHealth < 0.0f ? kBelowZeroColour : kValueColour);
}

void CollectableHair::SetPress(float weight) {
  if (_permaMachine && _permaMachine->blendShapeCount() > 0) {
    _permaMachine->SetBlendShapeWeight(0, weight);
  }
}

void CollectableHair::WarnWithoutStation() {
  if (!_hair) return;
  const glm::vec3 at = _hair->transform().position();
  // Searches from the piece's own position, as Collect does later, not from the machine's.
  if (CollectableHairController::StationAhead(gameObject().scene(), at) != nullptr) return;
  engine::Log::Warning("CollectableHair \"" + gameObject().name() + "\" at " + PositionText(at) +
                       ": no phase station ahead; its piece cannot be collected");
}

}  // namespace game
