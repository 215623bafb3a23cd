/*
 * Fills the tuning field by field from its section and always returns a value, since each field
 * falls back by itself.
 */
#include "game/runner/RunnerTuning.h"

#include <string_view>

namespace game {

std::optional<RunnerTuning> RunnerTuning::FromData(DataFileReader& reader,
                                                   const nlohmann::json& section) {
  RunnerTuning tuning;
  // Each call passes the field's current value as fallback, so the built-in numbers stay in the
  // header alone.
  const auto positive = [&](std::string_view field, float builtIn) {
    return reader.NumberOrBuiltIn(section, kSection.name, field, builtIn, NumberRange::Positive());
  };
  tuning.runSpeed = positive("runSpeed", tuning.runSpeed);
  tuning.runSpeedSideways = positive("runSpeedSideways", tuning.runSpeedSideways);
  tuning.clampValue = positive("clampValue", tuning.clampValue);
  return tuning;
}

}  // namespace game
