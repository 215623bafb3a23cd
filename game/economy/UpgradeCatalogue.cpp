#include "game/economy/UpgradeCatalogue.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonFile.h"
#include "game/core/DataFileReader.h"
#include "game/economy/EX_IncrementalManager.h"

namespace game {

namespace {

using json = nlohmann::json;

constexpr std::string_view kList = "upgrades";
constexpr std::string_view kRequiredIds[] = {
    EX_IncrementalManager::kHair,     EX_IncrementalManager::kDress, EX_IncrementalManager::kDamage,
    EX_IncrementalManager::kFireRate, EX_IncrementalManager::kRange, EX_IncrementalManager::kIncome,
};

std::optional<float> ReadCost(DataFileReader& reader, const json& entry, std::string_view place,
                              std::string_view field) {
  const std::optional<float> cost = reader.Number(entry, place, field);
  if (cost && *cost < 0.0f) {
    reader.Report(DataFileReader::Member(place, field), "expected a number of 0 or more");
    return std::nullopt;
  }
  return cost;
}

std::optional<Incremental> ReadRecord(DataFileReader& reader, const json& entry,
                                      std::string_view place) {
  if (!entry.is_object()) {
    reader.Report(place, "expected an object");
    return std::nullopt;
  }
  const std::optional<std::string> id = reader.Text(entry, place, "ID");
  if (id && id->empty()) reader.Report(DataFileReader::Member(place, "ID"), "must not be empty");
  const std::optional<float> baseCost = ReadCost(reader, entry, place, "baseCost");
  const std::optional<float> increment = ReadCost(reader, entry, place, "increment");
  const std::optional<float> expoRatio = ReadCost(reader, entry, place, "expoRatio");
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

void UpgradeCatalogue::EnsureRegistered() {
  static const bool registered = [] {
    engine::Resources::RegisterLoader<UpgradeCatalogue>("json", Load);
    return true;
  }();
  (void)registered;
}

std::shared_ptr<const UpgradeCatalogue> UpgradeCatalogue::LoadFromGameData() {
  EnsureRegistered();
  return engine::Resources::Load<UpgradeCatalogue>(kAssetName);
}

std::shared_ptr<UpgradeCatalogue> UpgradeCatalogue::Load(const engine::AssetSource& source) {
  const std::optional<json> document = engine::JsonFile::Read(source.path);
  if (!document) return nullptr;
  DataFileReader reader(source);
  auto catalogue = std::make_shared<UpgradeCatalogue>();
  if (const json* list = reader.Array(*document, "", kList)) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      std::optional<Incremental> record =
          ReadRecord(reader, (*list)[i], DataFileReader::Element(kList, i));
      if (record) catalogue->records.push_back(std::move(*record));
    }
    CheckIds(reader, catalogue->records);
  }
  return reader.failed() ? nullptr : catalogue;
}

}  // namespace game
