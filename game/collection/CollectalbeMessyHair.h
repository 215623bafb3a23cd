#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextLabel.h"
#include "game/collection/XPParticle.h"
#include "game/combat/IDamageable.h"
#include "game/economy/IUpgradableMessyHair.h"

namespace game {

// A tangle of messy hair on the track with a comb above it. Every bullet combs it: the health
// drops, the comb steps down, and each full share of damage sends a burst of experience orbs
// from the comb to the dress bar. Combed out, it shows stars and sinks; run into, it sinks too.
// The "Hair" upgrade raises its health through IUpgradableMessyHair.
class CollectalbeMessyHair : public engine::Behaviour,
                             public IDamageable,
                             public IUpgradableMessyHair {
 public:
  // Local units the comb travels over a full combing, from its place at local y 0.
  static constexpr float kCombTravel = 2.5f;
  static constexpr float kCombStepSeconds = 0.5f;
  // Health one "Hair" upgrade step adds.
  static constexpr float kHealthStep = 5.0f;
  // World y it sinks to, over kSinkSeconds, kCombedSinkDelay after it is combed out or
  // kTouchedSinkDelay after the runner touches it.
  static constexpr float kSunkY = -5.0f;
  static constexpr float kSinkSeconds = 0.2f;
  static constexpr float kCombedSinkDelay = 1.0f;
  static constexpr float kTouchedSinkDelay = 0.2f;
  // A burst is 3 or 4 orbs, one every kOrbStagger seconds, sharing one share of experience.
  static constexpr int kFewestOrbs = 3;
  static constexpr int kMostOrbs = 4;
  static constexpr float kOrbStagger = 0.05f;
  // Bursts one hit shows at most; a hit worth more shares pays them all through these.
  static constexpr int kMostBurstsPerHit = 5;
  // What a health or a share count that cannot play (not positive, not a number) counts as.
  static constexpr float kSmallestMaxHealth = 1.0f;
  static constexpr int kSmallestDivide = 1;

  // The damage a full combing takes; raised by the "Hair" upgrade. Set in the scene.
  float _maxHealth = 20.0f;
  // The experience a full combing gives.
  float _maxXp = 10.0f;
  // The comb, placed at local y 0. Set in the scene.
  engine::Ref<engine::Transform> _hairComb;
  // Shows the health left. Set in the scene.
  engine::Ref<engine::TextLabel> _healthText;
  // The orb template (a screen element carrying an XPParticle), a row of the object pool.
  std::shared_ptr<const engine::Prefab> _xpParticle = XPParticle::Template();
  // Switched on once it is combed out. Set in the scene.
  engine::Ref<engine::GameObject> _starParticles;
  float _currentHealth = 0.0f;
  // Shares of experience in a full combing.
  int _progressDivide = 10;
  // Derived: experience a share, comb travel a point of damage, damage a share.
  float _xp = 0.0f;
  float _hariCombDownTreshold = 0.0f;
  float _xpTreshold = 0.0f;
  // Damage carried over towards the next share.
  float _remainingXp = 0.0f;
  // The comb travel of the latest hit.
  float _hairCombPos = 0.0f;
  // Set when the health reaches 0; hits are then ignored.
  bool _completed = false;

  // Full health and the derived values, already at creation, so that no hit can meet shares
  // of zero damage.
  void Awake() override;

  // A bullet combs it by BulletDamage + damage: the comb steps down (never past kCombTravel),
  // the health drops within 0..max, and each full share of that strength, carried-over damage
  // included, sends a burst of orbs. A strength that is no finite number combs nothing.
  // Allocates nothing once the orbs and tweens have grown.
  void Hit(float damage) override;
  // The runner ran into it: it sinks kTouchedSinkDelay later, combed out or not.
  void Interact();
  void LoadMaxHealth(int count) override;
  void IncreaseMaxHealth() override;

 private:
  // Health full, derived values from the max health and shares, the health shown.
  void SetDerivedValues();
  void StepComb(float strength);
  // Experience of the hit's strength plus the carried damage, in at most kMostBurstsPerHit
  // bursts that carry every whole share between them.
  void ReleaseExperience(float strength);
  void ReleaseBurst(float xp);
  void ReleaseOrb(float xp);
  void CompleteCombing();
  void SinkAfter(float seconds);
};

}  // namespace game
