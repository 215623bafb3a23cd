/*
 * Reads the dress experience thresholds from the game data and fits them to the number of dress
 * pictures. FromData starts from the built-in list and replaces it only when the whole list in the
 * file passes, so a reported fault still yields a tuning. ThresholdsFor then checks the list
 * against a picture count that FromData does not know.
 */
#include "game/core/DressTuning.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/core/ValueRange.h"

namespace game {

namespace {

constexpr std::string_view kThresholds = "evolveXps";

}  // namespace

std::optional<DressTuning> DressTuning::FromData(DataFileReader& reader,
                                                 const nlohmann::json& section) {
  DressTuning tuning;
  const std::string place = DataFileReader::Member(kSection.name, kThresholds);
  const nlohmann::json* list = reader.Array(section, kSection.name, kThresholds);
  if (list == nullptr) return tuning;
  if (list->empty() || list->size() > kMaxThresholds) {
    reader.Report(place, "expected 1 to " + std::to_string(kMaxThresholds) + " thresholds");
    return tuning;
  }
  // Filled aside and moved in at the end: {10, 30, 20} is reported at element 2 and leaves the
  // built-in list whole. Equal neighbours pass.
  std::vector<float> thresholds;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string element = DataFileReader::Element(place, i);
    const std::optional<float> xp =
        reader.NumberValue((*list)[i], element, NumberRange::Positive());
    if (!xp) return tuning;
    if (!thresholds.empty() && *xp < thresholds.back()) {
      reader.Report(element, "expected at least the threshold before it");
      return tuning;
    }
    thresholds.push_back(*xp);
  }
  tuning.evolveXps = std::move(thresholds);
  return tuning;
}

std::vector<float> DressTuning::ThresholdsFor(std::size_t pictures) const {
  if (evolveXps.size() < pictures) return evolveXps;
  engine::Log::Error("game data: \"dress.evolveXps\": " + std::to_string(evolveXps.size()) +
                     " thresholds need " + std::to_string(evolveXps.size() + 1) +
                     " dress pictures, the game has " + std::to_string(pictures) +
                     ": using the built-in thresholds");
  std::vector<float> builtIn = DressTuning{}.evolveXps;
  // Three pictures allow two evolutions, so 10 and 30 stay. Zero pictures are handled apart
  // because 0 - 1 would wrap around in std::size_t.
  builtIn.resize(std::min(builtIn.size(), pictures > 0 ? pictures - 1 : 0));
  return builtIn;
}

}  // namespace game
