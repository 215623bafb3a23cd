#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "game/core/DataFileReader.h"
#include "game/core/GameData.h"

namespace game {

// The runner's tuning in the game data file, so a designer changes how she runs and steers
// without a rebuild. The file's "runner" object holds three positive numbers:
//   "runSpeed": forward speed in world units per second;
//   "runSpeedSideways": steering gain, applied to the finger's pixels of movement per frame;
//   "clampValue": how far from the track's centre line she may go, in world units.
// A missing or bad one plays with its built-in value, so the section always works.
// Loaded with GameData::LoadOrBuiltIn<RunnerTuning>().
class RunnerTuning {
 public:
  static constexpr GameData::Section kSection = GameData::ObjectSection("runner");

  // The built-in values.
  float runSpeed = 8.0f;
  float runSpeedSideways = 1.0f;
  float clampValue = 4.3f;

  static std::optional<RunnerTuning> FromData(DataFileReader& reader,
                                              const nlohmann::json& section);
};

}  // namespace game
