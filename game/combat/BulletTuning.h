#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "game/core/DataFileReader.h"
#include "game/core/GameData.h"
#include "game/core/ValueRange.h"

namespace game {

// The bullets' tuning in the game data file. The file's "bullets" object holds:
//   "maxDistance": the farthest a bullet flies from where it was fired, in world units, above 0
//     and at most 1000, whatever its range; it bounds the bullets in flight (and the object
//     pool) when a range is tuned high.
// A missing or bad one plays with its built-in value, so the section always works.
// Loaded with GameData::LoadOrBuiltIn<BulletTuning>().
class BulletTuning {
 public:
  static constexpr GameData::Section kSection = GameData::ObjectSection("bullets");
  static constexpr NumberRange kMaxDistanceRange{0.0f, true, 1000.0f, false};

  // The built-in value: twice the farthest flight the shipped tuning gives (about 60 units).
  float maxDistance = 120.0f;

  static std::optional<BulletTuning> FromData(DataFileReader& reader,
                                              const nlohmann::json& section);
};

}  // namespace game
