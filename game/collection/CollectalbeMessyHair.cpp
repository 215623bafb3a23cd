/*
 * Turns each bullet's strength into comb travel, lost health and experience, using rates that
 * SetDerivedValues works out from the maximum health and the share count. Those rates must be
 * renewed whenever _maxHealth changes, which is why both upgrade methods end there. Experience
 * goes from ReleaseExperience through bursts to single orbs, which timers release one after
 * another. Hit stops having an effect once CompleteCombing has set _completed.
 */
#include "game/collection/CollectalbeMessyHair.h"

#include <algorithm>
#include <cmath>

#include <glm/vec3.hpp>

#include "engine/core/Culture.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/character/WholeOrDecimalText.h"
#include "game/collection/XPParticle.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/EX_TimeManager.h"
#include "game/core/RunTally.h"

namespace game {

namespace {

// Where on the comb an orb springs up: a little to the right of it, up or down a bit.
constexpr float kOrbRightMin = 0.2f;
constexpr float kOrbRightMax = 0.4f;
constexpr float kOrbRise = 0.5f;

// The finite test is there for infinity, which would pass the comparison with 0; NaN fails either
// way.
bool Plays(float value) {
  return std::isfinite(value) && value > 0.0f;
}

}  // namespace

void CollectalbeMessyHair::Awake() {
  SetDerivedValues();
}

void CollectalbeMessyHair::Hit(float damage) {
  if (_completed) return;
  const PlayerStatManager* stats = PlayerStatManager::Instance();
  const float strength = (stats != nullptr ? stats->BulletDamage() : 0.0f) + damage;
  if (!std::isfinite(strength)) return;
  StepComb(strength);
  _currentHealth = std::clamp(_currentHealth - strength, 0.0f, _maxHealth);
  ReleaseExperience(strength);
  if (_healthText) _healthText->SetText(WholeOrDecimalText::Format(_currentHealth));
  // The exact comparison works because std::clamp returns 0 itself once the strength reaches the
  // health left.
  if (_currentHealth == 0.0f) CompleteCombing();
}

void CollectalbeMessyHair::Interact() {
  SinkAfter(kTouchedSinkDelay);
}

// A count of 0 or less adds nothing but still refills the health; a count of 3 turns 20 into 35.
void CollectalbeMessyHair::LoadMaxHealth(int count) {
  if (count > 0) _maxHealth += kHealthStep * static_cast<float>(count);
  SetDerivedValues();
}

void CollectalbeMessyHair::IncreaseMaxHealth() {
  _maxHealth += kHealthStep;
  SetDerivedValues();
}

void CollectalbeMessyHair::SetDerivedValues() {
  // A health or share count of 0 or below would ask for endless bursts (or divide by zero).
  if (!Plays(_maxHealth)) _maxHealth = kSmallestMaxHealth;
  _progressDivide = std::max(_progressDivide, kSmallestDivide);
  if (!std::isfinite(_maxXp)) _maxXp = 0.0f;
  _currentHealth = _maxHealth;
  const auto divide = static_cast<float>(_progressDivide);
  // With 20 health, 10 experience and 10 shares, a point of damage moves the comb 0.125, a share
  // takes 2 damage and gives 1 experience.
  _hariCombDownTreshold = kCombTravel / _maxHealth;
  _xpTreshold = _maxHealth / divide;
  _xp = _maxXp / divide;
  if (_healthText) _healthText->SetText(engine::Culture::FormatGeneral(_currentHealth));
}

void CollectalbeMessyHair::StepComb(float strength) {
  _hairCombPos = strength * _hariCombDownTreshold;
  if (!_hairComb) return;
  engine::Transform& comb = *_hairComb;
  // The earlier step is finished first, because the room left is measured from the comb's local y
  // and the new move is relative to it.
  engine::Tweens::Finish(comb);
  // The comb stops at the bottom of its travel, also when rounding in earlier steps left it
  // there a hit before the health ran out.
  const float room = std::max(comb.localPosition().y + kCombTravel, 0.0f);
  _hairCombPos = std::min(_hairCombPos, room);
  engine::Tweens::LocalMoveY(comb, -_hairCombPos, kCombStepSeconds)
      .SetRelative()
      .SetEase(engine::Ease::InQuad);
}

// With 2 damage a share, a strength of 5 pays 2 shares and carries 1 over. A strength of 15 makes
// 7 shares, squeezed into 5 bursts of 1.4 experience when a share gives 1.
void CollectalbeMessyHair::ReleaseExperience(float strength) {
  const float carried = strength + _remainingXp;
  const float shares = std::floor(carried / _xpTreshold);
  if (shares < 1.0f) {
    _remainingXp = carried;
    return;
  }
  _remainingXp = std::max(carried - shares * _xpTreshold, 0.0f);
  // Limited while still a float, since a huge share count would not fit an int.
  const int bursts = static_cast<int>(std::min(shares, static_cast<float>(kMostBurstsPerHit)));
  const float xpPerBurst = shares * _xp / static_cast<float>(bursts);
  for (int i = 0; i < bursts; ++i) ReleaseBurst(xpPerBurst);
}

void CollectalbeMessyHair::ReleaseBurst(float xp) {
  // The upper end is excluded, hence the + 1 to allow 4 orbs.
  const int orbs = engine::Random::Range(kFewestOrbs, kMostOrbs + 1);
  const float xpPerOrb = xp / static_cast<float>(orbs);
  for (int i = 0; i < orbs; ++i) {
    EX_TimeManager::Timer(static_cast<float>(i) * kOrbStagger, [this, xpPerOrb] {
      ReleaseOrb(xpPerOrb);
    }).SetTarget(*this);
  }
}

void CollectalbeMessyHair::ReleaseOrb(float xp) {
  const glm::vec3 comb = _hairComb ? _hairComb->position() : transform().position();
  // Drawn one after the other: the order of a call's arguments is not fixed.
  const float right = engine::Random::Range(kOrbRightMin, kOrbRightMax);
  const float rise = engine::Random::Range(-kOrbRise, kOrbRise);
  XPParticle::Spawn(_xpParticle.get(), comb + glm::vec3(right, rise, 0.0f), xp);
}

void CollectalbeMessyHair::CompleteCombing() {
  if (_starParticles) _starParticles->SetActive(true);
  SinkAfter(kCombedSinkDelay);
  if (_healthText) _healthText->SetText("0");
  _completed = true;
  RunTally::Add(RunTally::Event::MessyHairCombed);
}

// Touching and combing out can each start a sink; both head for kSunkY, so the end height is the
// same.
void CollectalbeMessyHair::SinkAfter(float seconds) {
  EX_TimeManager::Timer(seconds, [this] {
    engine::Tweens::MoveY(transform(), kSunkY, kSinkSeconds);
  }).SetTarget(*this);
}

}  // namespace game
