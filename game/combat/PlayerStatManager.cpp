/*
 * Computes damage, fire rate and range through one shared path, with a StatKind naming the fields,
 * curve and base reader each stat uses. A read sums the shop, gate and weapon bonuses, maps the
 * sum through a curve, adds the base and clamps the result. Only the gate bonuses build up here,
 * through SetGateValue.
 */
#include "game/combat/PlayerStatManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/combat/PlayerStatTuning.h"
#include "game/core/DPManager.h"
#include "game/core/SceneContract.h"
#include "game/economy/EX_IncrementalManager.h"

namespace game {

namespace {

// Below the lower bound gives the lower bound, else above the upper bound the upper one, so a
// base above the upper bound still wins. NaN gives the lower bound, so no stat is ever NaN.
float Clamp(float value, float lower, float upper) {
  // Written as a negation because NaN fails every ordered comparison and so returns here.
  if (!(value >= lower)) return lower;
  return value > upper ? upper : value;
}

}  // namespace

const PlayerStatManager::StatKind PlayerStatManager::kDamage{
    EX_IncrementalManager::kDamage, &PlayerStatManager::GateDamageValue,
    &PlayerStatManager::Weapon_DamageStats, &PlayerStatManager::DamageCurve,
    &DPManager::ReadBaseDamage};
const PlayerStatManager::StatKind PlayerStatManager::kFireRate{
    EX_IncrementalManager::kFireRate, &PlayerStatManager::GateFireRateValue,
    &PlayerStatManager::Weapon_FireRateStats, &PlayerStatManager::FireRateCurve,
    &DPManager::ReadBaseFireRate};
const PlayerStatManager::StatKind PlayerStatManager::kRange{
    EX_IncrementalManager::kRange, &PlayerStatManager::GateRangeValue,
    &PlayerStatManager::Weapon_RangeStats, &PlayerStatManager::BulletRangeCurve,
    &DPManager::ReadBaseRange};

void PlayerStatManager::ApplyTuning(const PlayerStatTuning& tuning) {
  DamageCurve = tuning.DamageCurve;
  FireRateCurve = tuning.FireRateCurve;
  BulletRangeCurve = tuning.BulletRangeCurve;
  Weapon_FireRateStats = tuning.Weapon_FireRateStats;
  Weapon_RangeStats = tuning.Weapon_RangeStats;
  Weapon_DamageStats = tuning.Weapon_DamageStats;
}

float PlayerStatManager::IncValue(const StatKind& kind) const {
  EX_IncrementalManager* shop = EX_IncrementalManager::Instance();
  const Incremental* upgrade = shop != nullptr ? shop->FindIncremental(kind.upgradeId) : nullptr;
  if (upgrade == nullptr) return 0.0f;
  // An IncreaseAmount of 2 at level 3 gives 6; a negative product gives 0.
  return Clamp(upgrade->IncreaseAmount * static_cast<float>(upgrade->level), 0.0f,
               kMaxUpgradeBonus);
}

float PlayerStatManager::Weapon(const StatKind& kind) const {
  const std::vector<float>& stats = this->*kind.weaponStats;
  // Must precede the clamp: with no entries last would be -1, and std::clamp is undefined when its
  // upper bound is below its lower.
  if (stats.empty()) return 0.0f;
  const int last = static_cast<int>(stats.size()) - 1;
  const int level = std::clamp(engine::PlayerPrefs::GetInt(PrefKeys::kWeaponLevel, 0), 0, last);
  return stats[static_cast<std::size_t>(level)];
}

float PlayerStatManager::Player(const StatKind& kind) const {
  // Upgrade 6, gate 4 and weapon 5 read the curve at 15. The bound falls on the sum, so a negative
  // weapon entry can offset the other two.
  const float bonus =
      Clamp((IncValue(kind) + this->*kind.gateValue) + Weapon(kind), 0.0f, kMaxBonus);
  return kind.readBase() + (this->*kind.curve).Evaluate(bonus);
}

float PlayerStatManager::Bullet(const StatKind& kind) const {
  // A curve that dips below 0 therefore cannot pull the stat under its base.
  return Clamp(Player(kind), kind.readBase(), kMaxStat);
}

float PlayerStatManager::BulletRate() const {
  return Clamp(Bullet(kFireRate), kMinFireRate, kMaxFireRate);
}

void PlayerStatManager::SetGateValue(std::string_view StatID, float GateValue) {
  const float multiplier = DPManager::ReadGateEarnMultiplier();
  const float cap = DPManager::ReadGateMaxEarn();
  for (const StatKind* kind : {&kDamage, &kFireRate, &kRange}) {
    if (StatID != kind->upgradeId) continue;
    if (!std::isfinite(GateValue)) {
      engine::Log::Warning("PlayerStatManager: ignored a \"" + std::string(StatID) +
                           "\" gate of value " + std::to_string(GateValue));
      return;
    }
    // The cap limits this one gate, not the running total: with multiplier 2 and cap 10, a value
    // of 8 adds 10 and a value of -3 adds 0.
    this->*kind->gateValue += Clamp(GateValue * multiplier, 0.0f, cap);
    return;
  }
}

}  // namespace game
