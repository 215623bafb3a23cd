#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/DataFileReader.h"
#include "game/core/GameData.h"
#include "game/economy/Incremental.h"

namespace game {

// The upgrade records as the game data file gives them: IDs, prices, coefficients, bonus per
// level and evolution, without levels (those come from the preferences) or controls.
// The file's "upgrades" list holds one object per upgrade:
//   {"ID": "Hair", "baseCost": 150, "increment": 60, "expoRatio": 15,
//    "IncreaseAmount": 1, "hasEvolve": true, "evolveRate": 3}
// "hasEvolve" may be left out (false), "evolveRate" too (1). Costs are numbers >= 0, IDs are
// unique and the six IDs the game names must all be there; an evolving upgrade needs an
// evolveRate of at least 1. A bad record, or a later one with an ID already taken, is reported
// and left out; the list is refused when one of the six is not among the records kept, since
// the stats and the shop are not defined without them.
// Loaded with GameData::Load<UpgradeCatalogue>().
class UpgradeCatalogue {
 public:
  static constexpr GameData::Section kSection = GameData::ListSection("upgrades");

  std::vector<Incremental> records;

  static std::optional<UpgradeCatalogue> FromData(DataFileReader& reader,
                                                  const nlohmann::json& section);
};

}  // namespace game
