#pragma once

#include <nlohmann/json.hpp>

#include "game/core/DataFileReader.h"
#include "game/core/GameData.h"

namespace game {

// The runner's tuning in the game data file, so a designer changes how she runs and steers
// without a rebuild. The file's "runner" object holds three positive numbers:
//   "runSpeed": forward speed in world units per second;
//   "runSpeedSideways": steering gain, applied to the finger's pixels of movement per frame;
//   "clampValue": how far from the track's centre line she may go, in world units.
// Loaded with GameData::Load<RunnerTuning>().
class RunnerTuning {
 public:
  static constexpr GameData::Section kSection = GameData::ObjectSection("runner");

  float runSpeed = 0.0f;
  float runSpeedSideways = 0.0f;
  float clampValue = 0.0f;

  static RunnerTuning FromData(DataFileReader& reader, const nlohmann::json& section);
};

}  // namespace game
