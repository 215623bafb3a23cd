#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AnimationCurve.h"
#include "game/core/DataFileReader.h"
#include "game/core/GameData.h"

namespace game {

// The player-stat tuning of the game data file: the three curves that turn a bonus into extra
// damage, shots per second and flight seconds, and the bonus of each weapon level.
// The file's "playerStats" object holds:
//   "DamageCurve", "FireRateCurve", "BulletRangeCurve": lists of keys
//       {"time": 10, "value": 1, "inTangent": 0.1, "outTangent": 0.08}
//     (tangents may be left out: 0, flat);
//   "Weapon_DamageStats", "Weapon_FireRateStats", "Weapon_RangeStats": lists of numbers with at
//     least one entry, the bonus of weapon level 0, 1, ...
// A bad key or list entry is reported and left out (the entries after a bad one move up a
// weapon level); the section is refused when a curve or a list is left with nothing, or is not
// a list, since the stats are not defined without them.
// Loaded with GameData::Load<PlayerStatTuning>().
class PlayerStatTuning {
 public:
  static constexpr GameData::Section kSection = GameData::ObjectSection("playerStats");

  engine::AnimationCurve DamageCurve;
  engine::AnimationCurve FireRateCurve;
  engine::AnimationCurve BulletRangeCurve;
  std::vector<float> Weapon_FireRateStats;
  std::vector<float> Weapon_RangeStats;
  std::vector<float> Weapon_DamageStats;

  static std::optional<PlayerStatTuning> FromData(DataFileReader& reader,
                                                  const nlohmann::json& section);
};

}  // namespace game
