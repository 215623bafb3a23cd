#pragma once

#include <memory>

#include "engine/core/Resources.h"

namespace game {

// The runner's tuning in the game data file, so a designer changes how she runs and steers
// without a rebuild. The file's "runner" object holds three positive numbers:
//   "runSpeed": forward speed in world units per second;
//   "runSpeedSideways": steering gain, applied to the finger's pixels of movement per frame;
//   "clampValue": how far from the track's centre line she may go, in world units.
// Any fault loads nothing.
class RunnerTuning {
 public:
  static constexpr const char* kAssetName = "game";

  float runSpeed = 0.0f;
  float runSpeedSideways = 0.0f;
  float clampValue = 0.0f;

  // The tuning of the game data file, or null after the fault was logged. Load time only.
  static std::shared_ptr<const RunnerTuning> LoadFromGameData();
  // The tuning in the source's file, or null after logging every fault found.
  static std::shared_ptr<RunnerTuning> Load(const engine::AssetSource& source);
};

}  // namespace game
