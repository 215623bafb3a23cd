#include "game/economy/UpgradeCatalogue.h"

#include <optional>
#include <string>
#include <string_view>

#include "game/economy/EX_IncrementalManager.h"

namespace game {

namespace {

using json = nlohmann::json;

constexpr std::string_view kList = UpgradeCatalogue::kSection.name;
constexpr std::string_view kRequiredIds[] = {
    EX_IncrementalManager::kHair,     EX_IncrementalManager::kDress, EX_IncrementalManager::kDamage,
    EX_IncrementalManager::kFireRate, EX_IncrementalManager::kRange, EX_IncrementalManager::kIncome,
};

std::optional<Incremental> ReadRecord(DataFileReader& reader, const json& entry,
                                      std::string_view place) {
  const std::optional<std::string> id = reader.Text(entry, place, "ID");
  if (id && id->empty()) reader.Report(DataFileReader::Member(place, "ID"), "must not be empty");
  constexpr NumberRange kCost = NumberRange::AtLeast(0.0f);
  const std::optional<float> baseCost = reader.Number(entry, place, "baseCost", kCost);
  const std::optional<float> increment = reader.Number(entry, place, "increment", kCost);
  const std::optional<float> expoRatio = reader.Number(entry, place, "expoRatio", kCost);
  const std::optional<float> amount = reader.Number(entry, place, "IncreaseAmount");
  const std::optional<bool> hasEvolve = reader.Boolean(entry, place, "hasEvolve", false);
  const std::optional<int> evolveRate = reader.Integer(entry, place, "evolveRate", 1);
  if (hasEvolve.value_or(false) && evolveRate && *evolveRate < 1) {
    reader.Report(DataFileReader::Member(place, "evolveRate"),
                  "an upgrade that evolves needs 1 or more purchases per evolution");
  }
  if (!id || !baseCost || !increment || !expoRatio || !amount || !hasEvolve || !evolveRate) {
    return std::nullopt;
  }
  Incremental record;
  record.ID = *id;
  record.baseCost = *baseCost;
  record.currentCost = *baseCost;
  record.increment = *increment;
  record.expoRatio = *expoRatio;
  record.IncreaseAmount = *amount;
  record.hasEvolve = *hasEvolve;
  record.evolveRate = *evolveRate;
  return record;
}

// Each ID once, since it names the record's preferences, and every ID the game names.
void CheckIds(DataFileReader& reader, const std::vector<Incremental>& records) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (records[j].ID != records[i].ID) continue;
      reader.Report(
          DataFileReader::Member(DataFileReader::Element(kList, i), "ID"),
          "\"" + records[i].ID + "\" is already the ID of " + DataFileReader::Element(kList, j));
      break;
    }
  }
  for (const std::string_view required : kRequiredIds) {
    bool found = false;
    for (const Incremental& record : records) found = found || record.ID == required;
    if (!found) reader.Report(kList, "missing the upgrade \"" + std::string(required) + "\"");
  }
}

}  // namespace

UpgradeCatalogue UpgradeCatalogue::FromData(DataFileReader& reader, const json& section) {
  UpgradeCatalogue catalogue;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const std::string place = DataFileReader::Element(kList, i);
    const json* entry = reader.ObjectValue(section[i], place);
    std::optional<Incremental> record = entry ? ReadRecord(reader, *entry, place) : std::nullopt;
    if (record) catalogue.records.push_back(std::move(*record));
  }
  CheckIds(reader, catalogue.records);
  return catalogue;
}

}  // namespace game
