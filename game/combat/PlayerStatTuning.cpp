/*
 * Turns the "playerStats" JSON section into a PlayerStatTuning. FromData reads six parts;
 * ReadCurve and ReadWeaponList walk an array and keep its readable entries, and ReadKey builds one
 * curve key. Faults travel two ways: the reader gets the report with the place of the fault, while
 * the caller sees only nullopt. A single bad entry costs that entry, but a part left empty costs
 * the whole tuning.
 */
#include "game/combat/PlayerStatTuning.h"

#include <string>
#include <string_view>

namespace game {

namespace {

using json = nlohmann::json;

constexpr std::string_view kSectionName = PlayerStatTuning::kSection.name;

std::optional<engine::AnimationCurve::Key> ReadKey(DataFileReader& reader, const json& value,
                                                   std::string_view place) {
  const json* key = reader.ObjectValue(value, place, "a key with a time and a value");
  if (key == nullptr) return std::nullopt;
  // All four fields are read before any is tested, so a key with a bad time and a bad value gets
  // both reports in one load.
  const std::optional<float> time = reader.Number(*key, place, "time");
  const std::optional<float> keyValue = reader.Number(*key, place, "value");
  const std::optional<float> in = reader.Number(*key, place, "inTangent", 0.0f);
  const std::optional<float> out = reader.Number(*key, place, "outTangent", 0.0f);
  if (!time || !keyValue || !in || !out) return std::nullopt;
  return engine::AnimationCurve::Key{*time, *keyValue, *in, *out};
}

// The curve of the good keys, or nullopt when there is none (the stat would not be defined).
std::optional<engine::AnimationCurve> ReadCurve(DataFileReader& reader, const json& section,
                                                std::string_view field) {
  const json* keys = reader.Array(section, kSectionName, field);
  if (keys == nullptr) return std::nullopt;
  // Reports name the exact entry: the third key of the damage curve is
  // "playerStats.DamageCurve[2]".
  const std::string place = DataFileReader::Member(kSectionName, field);
  engine::AnimationCurve curve;
  for (std::size_t i = 0; i < keys->size(); ++i) {
    if (const auto key = ReadKey(reader, (*keys)[i], DataFileReader::Element(place, i))) {
      curve.AddKey(*key);
    }
  }
  // An empty array and an array of nothing but bad keys both end up here; in the second case this
  // report follows those of the keys.
  if (!curve.keys().empty()) return curve;
  reader.Report(place, "needs a key at least");
  return std::nullopt;
}

// The good bonuses, or nullopt when there is none (weapon level 0 would have no bonus).
std::optional<std::vector<float>> ReadWeaponList(DataFileReader& reader, const json& section,
                                                 std::string_view field) {
  const json* list = reader.Array(section, kSectionName, field);
  if (list == nullptr) return std::nullopt;
  const std::string place = DataFileReader::Member(kSectionName, field);
  std::vector<float> bonuses;
  // Bonuses are appended, not stored at index i: [1, "x", 3] gives {1, 3}, so 3 becomes the bonus
  // of level 1.
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::optional<float> bonus =
        reader.NumberValue((*list)[i], DataFileReader::Element(place, i));
    if (bonus) bonuses.push_back(*bonus);
  }
  if (!bonuses.empty()) return bonuses;
  reader.Report(place, "needs the bonus of weapon level 0 at least");
  return std::nullopt;
}

}  // namespace

std::optional<PlayerStatTuning> PlayerStatTuning::FromData(DataFileReader& reader,
                                                           const json& section) {
  // Everything is read before anything is refused, so one pass reports every fault.
  std::optional<engine::AnimationCurve> damage = ReadCurve(reader, section, "DamageCurve");
  std::optional<engine::AnimationCurve> fireRate = ReadCurve(reader, section, "FireRateCurve");
  std::optional<engine::AnimationCurve> range = ReadCurve(reader, section, "BulletRangeCurve");
  std::optional<std::vector<float>> damageStats =
      ReadWeaponList(reader, section, "Weapon_DamageStats");
  std::optional<std::vector<float>> fireRateStats =
      ReadWeaponList(reader, section, "Weapon_FireRateStats");
  std::optional<std::vector<float>> rangeStats =
      ReadWeaponList(reader, section, "Weapon_RangeStats");
  // The dereferences below rely on this test, since reading an empty optional is undefined
  // behaviour.
  if (!damage || !fireRate || !range || !damageStats || !fireRateStats || !rangeStats) {
    return std::nullopt;
  }
  PlayerStatTuning tuning;
  tuning.DamageCurve = std::move(*damage);
  tuning.FireRateCurve = std::move(*fireRate);
  tuning.BulletRangeCurve = std::move(*range);
  tuning.Weapon_DamageStats = std::move(*damageStats);
  tuning.Weapon_FireRateStats = std::move(*fireRateStats);
  tuning.Weapon_RangeStats = std::move(*rangeStats);
  return tuning;
}

}  // namespace game
