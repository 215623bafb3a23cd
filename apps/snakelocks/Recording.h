#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/RecordedFrame.h"

namespace snakelocks {

// A run as --record keeps it: what it started from and the input of every frame, enough for
// --replay to play it again frame for frame.
struct Recording {
  std::uint32_t seed = 0;
  float frameSeconds = 0.0f;  // every frame's length
  int level = 0;              // the --level asked for; 0: the saved level played
  // The digest of the assets' data files the run read (engine::FileDigest of their .json files):
  // other levels or other tuning play the same input differently.
  std::string gameData;
  // The preference file as the run found it; null: there was none (or none that parsed).
  nlohmann::json preferences;
  std::vector<engine::RecordedFrame> frames;
};

}  // namespace snakelocks
