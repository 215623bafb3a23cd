#pragma once

#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Resources.h"

namespace game {

// The player-stat tuning of the game data file: the three curves that turn a bonus into extra
// damage, shots per second and flight seconds, and the bonus of each weapon level.
// The file's "playerStats" object holds:
//   "DamageCurve", "FireRateCurve", "BulletRangeCurve": lists of keys
//       {"time": 10, "value": 1, "inTangent": 0.1, "outTangent": 0.08}
//     (tangents may be left out: 0, flat);
//   "Weapon_DamageStats", "Weapon_FireRateStats", "Weapon_RangeStats": lists of numbers with at
//     least one entry, the bonus of weapon level 0, 1, ...
// Any fault loads nothing.
class PlayerStatTuning {
 public:
  static constexpr const char* kAssetName = "game";

  engine::AnimationCurve DamageCurve;
  engine::AnimationCurve FireRateCurve;
  engine::AnimationCurve BulletRangeCurve;
  std::vector<float> Weapon_FireRateStats;
  std::vector<float> Weapon_RangeStats;
  std::vector<float> Weapon_DamageStats;

  // Makes the tuning loadable through Resources; only the first call registers.
  static void EnsureRegistered();
  // The tuning of the game data file, or null after the fault was logged.
  static std::shared_ptr<const PlayerStatTuning> LoadFromGameData();
  // The tuning in the source's file, or null after logging every fault found.
  static std::shared_ptr<PlayerStatTuning> Load(const engine::AssetSource& source);
};

}  // namespace game
