#include "game/economy/UpgradeCatalogue.h"

#include <algorithm>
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

// The record, or nullopt after reporting every fault of it.
std::optional<Incremental> ReadRecord(DataFileReader& reader, const json& entry,
                                      std::string_view place) {
  const std::optional<std::string> id = reader.Text(entry, place, "ID");
  constexpr NumberRange kCost = NumberRange::AtLeast(0.0f);
  const std::optional<float> baseCost = reader.Number(entry, place, "baseCost", kCost);
  const std::optional<float> increment = reader.Number(entry, place, "increment", kCost);
  const std::optional<float> expoRatio = reader.Number(entry, place, "expoRatio", kCost);
  const std::optional<float> amount = reader.Number(entry, place, "IncreaseAmount");
  const std::optional<bool> hasEvolve = reader.Boolean(entry, place, "hasEvolve", false);
  // Every record's level is divided by it, evolving or not.
  const std::optional<int> evolveRate =
      reader.Integer(entry, place, "evolveRate", 1, IntRange::AtLeast(1));
  bool good = id && baseCost && increment && expoRatio && amount && hasEvolve && evolveRate;
  if (id && id->empty()) {
    reader.Report(DataFileReader::Member(place, "ID"), "must not be empty");
    good = false;
  }
  if (!good) return std::nullopt;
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

// The records kept so far, with the index each had in the file, for the texts of faults.
struct KeptRecords {
  std::vector<Incremental> records;
  std::vector<std::size_t> indices;
};

// True, after reporting it, when a kept record has the ID already: the ID names the record's
// preferences, so the first record with it is the one the shop uses.
bool TakenId(DataFileReader& reader, const KeptRecords& kept, const Incremental& record,
             std::string_view place) {
  const auto same = [&](const Incremental& earlier) { return earlier.ID == record.ID; };
  const auto found = std::find_if(kept.records.begin(), kept.records.end(), same);
  if (found == kept.records.end()) return false;
  const std::size_t earlier = kept.indices[static_cast<std::size_t>(found - kept.records.begin())];
  const std::string earlierPlace = DataFileReader::Element(kList, earlier);
  reader.Report(DataFileReader::Member(place, "ID"),
                "\"" + record.ID + "\" is already the ID of " + earlierPlace);
  return true;
}

// True when every ID the game names is kept; each missing one is reported.
bool HasRequiredIds(DataFileReader& reader, const std::vector<Incremental>& records) {
  bool all = true;
  for (const std::string_view required : kRequiredIds) {
    const auto named = [&](const Incremental& record) { return record.ID == required; };
    if (std::any_of(records.begin(), records.end(), named)) continue;
    reader.Report(kList, "missing the upgrade \"" + std::string(required) + "\"");
    all = false;
  }
  return all;
}

}  // namespace

std::optional<UpgradeCatalogue> UpgradeCatalogue::FromData(DataFileReader& reader,
                                                           const json& section) {
  KeptRecords kept;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const std::string place = DataFileReader::Element(kList, i);
    const json* entry = reader.ObjectValue(section[i], place);
    std::optional<Incremental> record = entry ? ReadRecord(reader, *entry, place) : std::nullopt;
    if (!record || TakenId(reader, kept, *record, place)) continue;
    kept.records.push_back(std::move(*record));
    kept.indices.push_back(i);
  }
  if (!HasRequiredIds(reader, kept.records)) return std::nullopt;
  UpgradeCatalogue catalogue;
  catalogue.records = std::move(kept.records);
  return catalogue;
}

}  // namespace game
