#pragma once

#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "game/core/Singleton.h"

namespace game {

class PlayerStatTuning;

// Turns everything that makes the character stronger into the three combat stats: shots per
// second (BulletRate), a bullet's flight seconds (BulletRange) and what a bullet adds to every
// hit (BulletDamage). Inputs are the design parameters (overridable in the preferences), the
// bought upgrades, the weapon level and the gate bonuses of this level. Every stat is computed
// afresh at each read, so a purchase or a passed gate counts from the next read on.
class PlayerStatManager : public Singleton<PlayerStatManager> {
 public:
  // Bounds of the upgrade bonus, of the bonus sum a curve is read at, and of a stat.
  static constexpr float kMaxUpgradeBonus = 1500.0f;
  static constexpr float kMaxBonus = 2000.0f;
  static constexpr float kMaxStat = 2147483648.0f;
  // Bounds of BulletRate. Callers turn it into seconds between shots (1 / rate), so it is never
  // 0 or near it; and above one shot a frame at the target 60 frames a second a volley would
  // only bunch its shots into the same frames.
  static constexpr float kMinFireRate = 0.01f;
  static constexpr float kMaxFireRate = 60.0f;

  // Bonus sum -> extra damage.
  engine::AnimationCurve DamageCurve;
  // Damage bonus collected from gates in this level.
  float GateDamageValue = 0.0f;
  // Bonus sum -> extra shots per second.
  engine::AnimationCurve FireRateCurve;
  float GateFireRateValue = 0.0f;
  // Bonus sum -> extra flight seconds.
  engine::AnimationCurve BulletRangeCurve;
  float GateRangeValue = 0.0f;
  // Bonus of each weapon level.
  std::vector<float> Weapon_FireRateStats;
  std::vector<float> Weapon_RangeStats;
  std::vector<float> Weapon_DamageStats;

  // Takes the curves and weapon lists of the game data file.
  void ApplyTuning(const PlayerStatTuning& tuning);

  // The upgrade's IncreaseAmount times its level, within 0..1500; 0 without the upgrade.
  float DamageIncValue() const { return IncValue(kDamage); }
  float FireRateIncValue() const { return IncValue(kFireRate); }
  float RangeIncValue() const { return IncValue(kRange); }
  // The weapon list's entry at the preference "WeaponLevel" (0 when absent). A level past the
  // list reads its last entry, a negative one its first; an empty list gives 0.
  float WeaponDamage() const { return Weapon(kDamage); }
  float WeaponFireRate() const { return Weapon(kFireRate); }
  float WeaponRange() const { return Weapon(kRange); }
  // Base plus the curve read at (upgrade bonus + gate bonus) + weapon bonus within 0..2000;
  // not yet bounded below.
  float PlayerDamage() const { return Player(kDamage); }
  float PlayerFireRate() const { return Player(kFireRate); }
  float PlayerRange() const { return Player(kRange); }
  // The stats the game uses: the player value, never below the base, at most 2^31.
  // Damage added to every hit.
  float BulletDamage() const { return Bullet(kDamage); }
  // Shots per second, within kMinFireRate..kMaxFireRate whatever the tuning, so callers may
  // invert it without a check.
  float BulletRate() const;
  // A bullet's flight time in seconds.
  float BulletRange() const { return Bullet(kRange); }

  // Adds a passed gate's value times the gate multiplier, within 0..the gate cap, to the gate
  // bonus of "Damage", "FireRate" or "Range"; any other ID changes nothing. A value that is NaN
  // or infinite is ignored with a warning, so one bad gate does not spoil every later one.
  void SetGateValue(std::string_view StatID, float GateValue);

 private:
  // What sets one stat kind apart from the others.
  struct StatKind {
    std::string_view upgradeId;
    float PlayerStatManager::*gateValue;
    std::vector<float> PlayerStatManager::*weaponStats;
    engine::AnimationCurve PlayerStatManager::*curve;
    float (*readBase)();
  };
  static const StatKind kDamage;
  static const StatKind kFireRate;
  static const StatKind kRange;

  float IncValue(const StatKind& kind) const;
  float Weapon(const StatKind& kind) const;
  float Player(const StatKind& kind) const;
  float Bullet(const StatKind& kind) const;
};

}  // namespace game
