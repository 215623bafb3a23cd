/*
 * Starts from the built-in tuning and lets the section replace maxDistance within its range, so a
 * tuning always comes back.
 */
#include "game/combat/BulletTuning.h"

namespace game {

std::optional<BulletTuning> BulletTuning::FromData(DataFileReader& reader,
                                                   const nlohmann::json& section) {
  BulletTuning tuning;
  tuning.maxDistance = reader.NumberOrBuiltIn(section, kSection.name, "maxDistance",
                                              tuning.maxDistance, kMaxDistanceRange);
  return tuning;
}

}  // namespace game
