#pragma once

#include <memory>
#include <vector>

#include "engine/core/Resources.h"
#include "game/economy/Incremental.h"

namespace game {

// The upgrade records as the game data file gives them: IDs, prices, coefficients, bonus per
// level and evolution, without levels (those come from the preferences) or controls.
// The file's "upgrades" list holds one object per upgrade:
//   {"ID": "Hair", "baseCost": 150, "increment": 60, "expoRatio": 15,
//    "IncreaseAmount": 1, "hasEvolve": true, "evolveRate": 3}
// "hasEvolve" may be left out (false), "evolveRate" too (1). Costs are numbers >= 0, IDs are
// unique and the six IDs the game names must all be there; an evolving upgrade needs an
// evolveRate of at least 1. Any fault loads nothing.
class UpgradeCatalogue {
 public:
  // The asset name of the game data file.
  static constexpr const char* kAssetName = "game";

  std::vector<Incremental> records;

  // Makes the catalogue loadable through Resources; only the first call registers.
  static void EnsureRegistered();
  // The catalogue of the game data file, or null after the fault was logged.
  static std::shared_ptr<const UpgradeCatalogue> LoadFromGameData();
  // The catalogue in the source's file, or null after logging every fault found.
  static std::shared_ptr<UpgradeCatalogue> Load(const engine::AssetSource& source);
};

}  // namespace game
