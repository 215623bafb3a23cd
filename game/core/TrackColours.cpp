/*
 * Reads a track's optional "look" object over a default set of colours. Each field stands alone:
 * one that can't be used keeps its default while the rest still load.
 */
#include "game/core/TrackColours.h"

#include <array>
#include <string>
#include <utility>

namespace game {

namespace {

constexpr std::string_view kPlace = "track";
constexpr std::string_view kLook = "look";

bool IsColour(const glm::vec3& colour) {
  for (int i = 0; i < 3; ++i) {
    // Negating the in-range test also rejects NaN, for which both comparisons are false.
    if (!(colour[i] >= 0.0f && colour[i] <= 1.0f)) return false;
  }
  return true;
}

}  // namespace

TrackColours TrackColours::Read(const engine::AssetSource& source, const nlohmann::json& track) {
  DataFileReader reader(source);
  TrackColours colours;
  const nlohmann::json& look = reader.ObjectOrEmpty(track, kPlace, kLook);
  const std::string place = DataFileReader::Member(kPlace, kLook);
  // Pairs each setting name with the member of the local result it fills, so one loop serves them
  // all.
  const std::array<std::pair<std::string_view, glm::vec3*>, 6> fields{{
      {"road", &colours.road},
      {"roadStripe", &colours.roadStripe},
      {"kerb", &colours.kerb},
      {"ground", &colours.ground},
      {"skyTop", &colours.skyTop},
      {"skyHorizon", &colours.skyHorizon},
  }};
  for (const auto& [field, colour] : fields) {
    // *colour still holds the default here, so it doubles as the fallback for a missing field.
    const std::optional<glm::vec3> read = reader.Vector(look, place, field, *colour);
    if (!read) continue;
    if (!IsColour(*read)) {
      reader.Report(DataFileReader::Member(place, field),
                    "expected an array of 3 numbers from 0 to 1");
      continue;
    }
    *colour = *read;
  }
  return colours;
}

}  // namespace game
