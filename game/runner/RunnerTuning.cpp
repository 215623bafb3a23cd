#include "game/runner/RunnerTuning.h"

#include <string_view>

namespace game {

RunnerTuning RunnerTuning::FromData(DataFileReader& reader, const nlohmann::json& section) {
  const auto positive = [&](std::string_view field) {
    return reader.Number(section, kSection.name, field, NumberRange::Positive()).value_or(0.0f);
  };
  RunnerTuning tuning;
  tuning.runSpeed = positive("runSpeed");
  tuning.runSpeedSideways = positive("runSpeedSideways");
  tuning.clampValue = positive("clampValue");
  return tuning;
}

}  // namespace game
