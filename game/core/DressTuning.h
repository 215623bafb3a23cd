#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/DataFileReader.h"
#include "game/core/GameData.h"

namespace game {

// The dress evolution in the game data file. The file's "dress" object holds:
//   "evolveXps": the experience at which the dress evolves, in order: reaching the i-th takes it
//     from level i to i + 1. An array of 1 to kMaxThresholds positive numbers, each at least the
//     one before (a repeated one evolves twice in a row).
// A missing or bad list plays with the built-in one, so the section always works.
// Loaded with GameData::LoadOrBuiltIn<DressTuning>().
class DressTuning {
 public:
  static constexpr GameData::Section kSection = GameData::ObjectSection("dress");
  static constexpr std::size_t kMaxThresholds = 64;

  // Built in: four dresses.
  std::vector<float> evolveXps{10.0f, 30.0f, 60.0f};

  static std::optional<DressTuning> FromData(DataFileReader& reader, const nlohmann::json& section);

  // The thresholds for a game with this many dress pictures (one per dress level, the last
  // dress's included): the list when there are pictures for it, else the built-in list after
  // an error, cut to the pictures when they are fewer still.
  std::vector<float> ThresholdsFor(std::size_t pictures) const;
};

}  // namespace game
