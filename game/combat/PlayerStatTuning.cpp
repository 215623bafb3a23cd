#include "game/combat/PlayerStatTuning.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

namespace {

using json = nlohmann::json;

constexpr std::string_view kSectionName = PlayerStatTuning::kSection.name;

engine::AnimationCurve ReadCurve(DataFileReader& reader, const json& section,
                                 std::string_view field) {
  engine::AnimationCurve curve;
  const std::string place = DataFileReader::Member(kSectionName, field);
  const json* keys = reader.Array(section, kSectionName, field);
  if (keys == nullptr) return curve;
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const std::string keyPlace = DataFileReader::Element(place, i);
    const json* key = reader.ObjectValue((*keys)[i], keyPlace, "a key with a time and a value");
    if (key == nullptr) continue;
    const std::optional<float> time = reader.Number(*key, keyPlace, "time");
    const std::optional<float> value = reader.Number(*key, keyPlace, "value");
    const std::optional<float> in = reader.Number(*key, keyPlace, "inTangent", 0.0f);
    const std::optional<float> out = reader.Number(*key, keyPlace, "outTangent", 0.0f);
    if (time && value && in && out) curve.AddKey({*time, *value, *in, *out});
  }
  return curve;
}

std::vector<float> ReadWeaponList(DataFileReader& reader, const json& section,
                                  std::string_view field) {
  std::vector<float> bonuses;
  const std::string place = DataFileReader::Member(kSectionName, field);
  const json* list = reader.Array(section, kSectionName, field);
  if (list == nullptr) return bonuses;
  if (list->empty()) reader.Report(place, "needs the bonus of weapon level 0 at least");
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::optional<float> bonus =
        reader.NumberValue((*list)[i], DataFileReader::Element(place, i));
    if (bonus) bonuses.push_back(*bonus);
  }
  return bonuses;
}

}  // namespace

PlayerStatTuning PlayerStatTuning::FromData(DataFileReader& reader, const json& section) {
  PlayerStatTuning tuning;
  tuning.DamageCurve = ReadCurve(reader, section, "DamageCurve");
  tuning.FireRateCurve = ReadCurve(reader, section, "FireRateCurve");
  tuning.BulletRangeCurve = ReadCurve(reader, section, "BulletRangeCurve");
  tuning.Weapon_DamageStats = ReadWeaponList(reader, section, "Weapon_DamageStats");
  tuning.Weapon_FireRateStats = ReadWeaponList(reader, section, "Weapon_FireRateStats");
  tuning.Weapon_RangeStats = ReadWeaponList(reader, section, "Weapon_RangeStats");
  return tuning;
}

}  // namespace game
