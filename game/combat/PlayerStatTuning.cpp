#include "game/combat/PlayerStatTuning.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonFile.h"
#include "game/core/DataFileReader.h"

namespace game {

namespace {

using json = nlohmann::json;

constexpr std::string_view kSection = "playerStats";

engine::AnimationCurve ReadCurve(DataFileReader& reader, const json& section,
                                 std::string_view field) {
  engine::AnimationCurve curve;
  const std::string place = DataFileReader::Member(kSection, field);
  const json* keys = reader.Array(section, kSection, field);
  if (keys == nullptr) return curve;
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const json& entry = (*keys)[i];
    const std::string keyPlace = DataFileReader::Element(place, i);
    if (!entry.is_object()) {
      reader.Report(keyPlace, "expected a key with a time and a value");
      continue;
    }
    const std::optional<float> time = reader.Number(entry, keyPlace, "time");
    const std::optional<float> value = reader.Number(entry, keyPlace, "value");
    const std::optional<float> in = reader.Number(entry, keyPlace, "inTangent", 0.0f);
    const std::optional<float> out = reader.Number(entry, keyPlace, "outTangent", 0.0f);
    if (time && value && in && out) curve.AddKey({*time, *value, *in, *out});
  }
  return curve;
}

std::vector<float> ReadWeaponList(DataFileReader& reader, const json& section,
                                  std::string_view field) {
  std::vector<float> bonuses;
  const std::string place = DataFileReader::Member(kSection, field);
  const json* list = reader.Array(section, kSection, field);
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

void PlayerStatTuning::EnsureRegistered() {
  static const bool registered = [] {
    engine::Resources::RegisterLoader<PlayerStatTuning>("json", Load);
    return true;
  }();
  (void)registered;
}

std::shared_ptr<const PlayerStatTuning> PlayerStatTuning::LoadFromGameData() {
  EnsureRegistered();
  return engine::Resources::Load<PlayerStatTuning>(kAssetName);
}

std::shared_ptr<PlayerStatTuning> PlayerStatTuning::Load(const engine::AssetSource& source) {
  const std::optional<json> document = engine::JsonFile::Read(source.path);
  if (!document) return nullptr;
  DataFileReader reader(source);
  const json* section = reader.Object(*document, "", kSection);
  if (section == nullptr) return nullptr;
  auto tuning = std::make_shared<PlayerStatTuning>();
  tuning->DamageCurve = ReadCurve(reader, *section, "DamageCurve");
  tuning->FireRateCurve = ReadCurve(reader, *section, "FireRateCurve");
  tuning->BulletRangeCurve = ReadCurve(reader, *section, "BulletRangeCurve");
  tuning->Weapon_DamageStats = ReadWeaponList(reader, *section, "Weapon_DamageStats");
  tuning->Weapon_FireRateStats = ReadWeaponList(reader, *section, "Weapon_FireRateStats");
  tuning->Weapon_RangeStats = ReadWeaponList(reader, *section, "Weapon_RangeStats");
  return reader.failed() ? nullptr : tuning;
}

}  // namespace game
