#pragma once

#include "game/economy/Incremental.h"

namespace game::testing {

// An upgrade record of the given ID and price curve, everything else at its default.
inline Incremental UpgradeRecord(const char* id, float baseCost, float increment = 0,
                                 float expoRatio = 0) {
  Incremental record;
  record.ID = id;
  record.baseCost = baseCost;
  record.increment = increment;
  record.expoRatio = expoRatio;
  return record;
}

}  // namespace game::testing
