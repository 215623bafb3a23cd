/*
 * Checks the upgrade shop: the price curve, the loading of saved levels and prices, and the
 * reading of the upgrade list from game data. The price tests call a static function on bare
 * records. The loading tests store preferences first and then either start a shop with one frame
 * or load a single record directly. The list tests write a small JSON file with one or more
 * records placed after "Hair", read it back and compare the result and the logged errors, which
 * name the position of the bad record in the file.
 */
#include "game/economy/EX_IncrementalManager.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "game/economy/UpgradeCatalogue.h"
#include "tests/game/economy/UpgradeRecord.h"
#include "tests/support/GameTest.h"
#include "tests/support/ShippedGameData.h"
#include "tests/support/TempDirectory.h"

namespace game {
namespace {

using testing::UpgradeRecord;

TEST(Incremental, PriceGrowsByStepAndTriangle) {
  // The numbers are the base cost, the step per level and the factor of the triangle level *
  // (level + 1) / 2. Level 2 costs 100 + 50 * 2 + 10 * 3 = 230, and level 3 costs 100 + 150 + 60 =
  // 310.
  Incremental hair = UpgradeRecord("Hair", 100, 50, 10);
  const float expected[] = {100, 160, 230, 310};
  for (int level = 0; level < 4; ++level) {
    hair.level = level;
    EXPECT_FLOAT_EQ(EX_IncrementalManager::FindNextCost(hair), expected[level]) << level;
  }
  // The triangle of a level this high overflows a 32-bit product.
  hair.level = 50'000;
  // The triangle is 50,000 * 50,001 / 2 = 1,250,025,000. It would fit an int itself, but the
  // product before halving, 2,500,050,000, does not.
  EXPECT_FLOAT_EQ(EX_IncrementalManager::FindNextCost(hair),
                  100 + 50 * 50'000.0f + 10 * 1'250'025'000.0f);
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kMaxPrice = std::numeric_limits<float>::max();
constexpr int kMaxLevel = std::numeric_limits<int>::max();
constexpr int kMinLevel = std::numeric_limits<int>::min();

struct PriceCase {
  const char* name;
  Incremental record;
  int level;
  float expected;
};

// A price is what the shop takes from the balance: below 0 it would pay the player, and at
// infinity or NaN no comparison or label holds.
TEST(Incremental, PriceIsNeverNegativeNorInfinite) {
  // Levels below 0 cost the same as level 0; put straight into the formula, level -5 would give
  // 100 - 250 + 100 = -50. At the highest level the triangle is about 2.3e18, which a factor of 10
  // leaves finite and a factor of 1e30 takes past the largest float. Infinity minus infinity is
  // NaN, and a NaN price also becomes the largest float, so a broken record is never cheap.
  const std::vector<PriceCase> cases = {
      {"negative level", UpgradeRecord("Hair", 100, 50, 10), -5, 100},
      {"lowest level", UpgradeRecord("Hair", 100, 50, 10), kMinLevel, 100},
      {"highest level", UpgradeRecord("Hair", 100, 50, 10), kMaxLevel,
       100 + 50 * static_cast<float>(kMaxLevel) + 10 * 2'305'843'008'139'952'128.0f},
      {"highest level, steep curve", UpgradeRecord("Hair", 100, 50, 1e30f), kMaxLevel, kMaxPrice},
      {"infinite base", UpgradeRecord("Hair", kInf), 3, kMaxPrice},
      {"opposite infinities", UpgradeRecord("Hair", kInf, -kInf), 3, kMaxPrice},
      {"NaN step", UpgradeRecord("Hair", 100, kNaN), 3, kMaxPrice},
      {"negative coefficients", UpgradeRecord("Hair", -100, -50), 3, 0},
  };
  // The case is copied, not referenced, because the level is written into its record and the table
  // is const.
  for (PriceCase c : cases) {
    c.record.level = c.level;
    EXPECT_FLOAT_EQ(EX_IncrementalManager::FindNextCost(c.record), c.expected) << c.name;
  }
}

class IncrementalManagerTest : public testing::GameTest {
 protected:
  // Start-up loads the saved values into these records, so the list has to be filled before the
  // first frame runs.
  EX_IncrementalManager& MakeShop(std::vector<Incremental> records) {
    auto& shop =
        scene().CreateGameObject("IncrementalManager").AddComponent<EX_IncrementalManager>();
    shop.IncrementalList = std::move(records);
    return shop;
  }
};

TEST_F(IncrementalManagerTest, StartLoadsLevelsAndSavedPrices) {
  engine::PlayerPrefs::SetInt("IncFireRateLevel", 3);
  engine::PlayerPrefs::SetFloat("IncFireRateCost", 310);
  EX_IncrementalManager& shop =
      MakeShop({UpgradeRecord("FireRate", 120), UpgradeRecord("Income", 80)});
  // The first frame starts the shop, which reads "Inc" + ID + "Level" and "Inc" + ID + "Cost" for
  // its records. "Income" has neither key here and comes out at level 0 with its base cost as the
  // price.
  RunFrames(1);
  const Incremental* fireRate = shop.FindIncremental("FireRate");
  ASSERT_NE(fireRate, nullptr);
  EXPECT_EQ(fireRate->level, 3);
  // A saved price stands, although the scene's base price has changed since.
  EXPECT_FLOAT_EQ(fireRate->currentCost, 310);
  EXPECT_EQ(shop.FindIncremental("Income")->level, 0);
  EXPECT_FLOAT_EQ(shop.FindIncremental("Income")->currentCost, 80);
}

struct SavedRecordCase {
  const char* key;
  float value;  // an int for the level key
  int expectedLevel;
  float expectedCost;
  const char* warning;  // nullptr: none
};

// Saved values that make no level or price fall back to ones that play, each with a warning
// naming the key; the record's other key holds level 3 or no price.
TEST_F(IncrementalManagerTest, BadSavedLevelOrPriceFallsBackWithAWarning) {
  // A bad price is replaced by the curve's price for the loaded level, 310 at level 3. A price
  // that was never saved is the base cost instead, even at level 50,000, where the result is 100
  // and no warning. A saved price of 0 is valid and stands.
  const std::vector<SavedRecordCase> cases = {
      {"IncHairLevel", -5, 0, 100,
       "EX_IncrementalManager: preference \"IncHairLevel\" is -5, not a level; using 0"},
      {"IncHairLevel", static_cast<float>(kMinLevel), 0, 100,
       "\"IncHairLevel\" is -2147483648, not a level; using 0"},
      {"IncHairLevel", 0, 0, 100, nullptr},
      {"IncHairLevel", 50'000, 50'000, 100, nullptr},
      {"IncHairCost", -50, 3, 310,
       "EX_IncrementalManager: preference \"IncHairCost\" is -50, not a price; using 310 (the "
       "price of level 3)"},
      {"IncHairCost", kNaN, 3, 310, "\"IncHairCost\" is nan, not a price; using 310"},
      {"IncHairCost", kInf, 3, 310, "\"IncHairCost\" is inf, not a price; using 310"},
      {"IncHairCost", -kInf, 3, 310, "\"IncHairCost\" is -inf, not a price; using 310"},
      {"IncHairCost", 0, 3, 0, nullptr},
  };
  for (const SavedRecordCase& c : cases) {
    // The cases share one record ID, so a price left from an earlier case would be loaded in the
    // next one.
    engine::PlayerPrefs::DeleteAll();
    const bool levelKey = std::string_view(c.key) == "IncHairLevel";
    if (levelKey) {
      // The table holds levels as floats. The ones used here, the lowest int included, have exact
      // float values, so the cast gives back the intended level.
      engine::PlayerPrefs::SetInt(c.key, static_cast<int>(c.value));
    } else {
      engine::PlayerPrefs::SetInt("IncHairLevel", 3);
      engine::PlayerPrefs::SetFloat(c.key, c.value);
    }
    Incremental hair = UpgradeRecord("Hair", 100, 50, 10);
    engine::LogCapture log;
    // Loading one record directly needs neither a shop nor a frame, so the log holds only what
    // this record caused.
    EX_IncrementalManager::LoadIncremental(hair);
    const std::string label = std::string(c.key) + " = " + std::to_string(c.value);
    EXPECT_EQ(hair.level, c.expectedLevel) << label;
    EXPECT_FLOAT_EQ(hair.currentCost, c.expectedCost) << label;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warning != nullptr ? 1 : 0) << label;
    if (c.warning != nullptr) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning))
          << label << ": " << (log.lines().empty() ? "" : log.lines().front().text);
    }
  }
}

// A price saved with a level it does not fit is mended by the level as loaded.
TEST_F(IncrementalManagerTest, BadSavedLevelAndPriceTogetherGiveTheFirstPurchasesPrice) {
  engine::PlayerPrefs::SetInt("IncHairLevel", -5);
  engine::PlayerPrefs::SetFloat("IncHairCost", -50);
  EX_IncrementalManager& shop = MakeShop({UpgradeRecord("Hair", 100, 50, 10)});
  engine::LogCapture log;
  RunFrames(1);
  EXPECT_EQ(shop.FindIncremental("Hair")->level, 0);
  EXPECT_FLOAT_EQ(shop.FindIncremental("Hair")->currentCost, 100);
  // Two warnings, one for each key. The level has to be mended first: the price is then worked out
  // from level 0 and gives 100, while the stored -5 fits no price.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "using 100 (the price of level 0)"));
}

TEST_F(IncrementalManagerTest, FindsTheFirstRecordOfAnExactId) {
  EX_IncrementalManager& shop = MakeShop({UpgradeRecord("Hair", 1), UpgradeRecord("Hair", 2)});
  // With two records of one ID the earlier in the list wins, here the one costing 1. The match is
  // case-sensitive, and an unknown ID gives null, not a default record.
  EXPECT_FLOAT_EQ(shop.FindIncremental("Hair")->baseCost, 1);
  EXPECT_EQ(shop.FindIncremental("hair"), nullptr);
  EXPECT_EQ(shop.FindIncremental("Dress"), nullptr);
}

TEST(UpgradeCatalogue, GameDataHoldsTheSixUpgrades) {
  const auto catalogue = testing::LoadShippedGameData<UpgradeCatalogue>();
  // The loop below reads through the pointer, so the test has to stop here if the game data could
  // not be loaded.
  ASSERT_NE(catalogue, nullptr);
  for (const char* id : {"Hair", "Dress", "Damage", "FireRate", "Range", "Income"}) {
    bool found = false;
    // Position does not matter here, and further upgrades may be in the list; the test asks only
    // that these six can be found.
    for (const Incremental& record : catalogue->records) found = found || record.ID == id;
    EXPECT_TRUE(found) << id;
  }
}

// Writes an upgrade list of "Hair" (baseCost 1), the records of middle, then "Damage",
// "FireRate", "Range" and "Income".
void WriteUpgrades(const std::filesystem::path& path, const std::string& middle) {
  // The commas around middle are fixed, so it must hold at least one record or the JSON is broken.
  // The first record in it is upgrades[1]. The stream is a temporary that closes at the end of the
  // statement, so the file is complete when the function returns.
  std::ofstream(path) << R"({"upgrades": [
      {"ID": "Hair", "baseCost": 1, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1},
      )" << middle << R"(,
      {"ID": "Damage", "baseCost": 1, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1},
      {"ID": "FireRate", "baseCost": 1, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1},
      {"ID": "Range", "baseCost": 1, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1},
      {"ID": "Income", "baseCost": 1, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1}]})";
}

struct BadFileCase {
  const char* name;
  const char* secondRecord;  // replaces the "Dress" record
  const char* error;
};

// A bad record is left out, and the list cannot work without the "Dress" it was meant to be.
TEST(UpgradeCatalogue, BadRecordOfANamedUpgradeIsNamedAndRefusesTheList) {
  // Leaving out the bad record also removes "Dress", so the log must hold both the cause and the
  // missing upgrade; in the last case they are the same line. A duplicate ID counts as bad too:
  // the second "Hair" goes and no "Dress" is left. evolveRate is checked even when the upgrade
  // does not evolve.
  const std::vector<BadFileCase> cases = {
      {"missing field", R"({"ID": "Dress", "increment": 1, "expoRatio": 1, "IncreaseAmount": 1})",
       "upgrades[1].baseCost: missing"},
      {"wrong type",
       R"({"ID": "Dress", "baseCost": "cheap", "increment": 1, "expoRatio": 1,
           "IncreaseAmount": 1})",
       "upgrades[1].baseCost: expected a number"},
      {"negative cost",
       R"({"ID": "Dress", "baseCost": 5, "increment": -1, "expoRatio": 1, "IncreaseAmount": 1})",
       "upgrades[1].increment: expected a number of 0 or more"},
      {"evolving without a rate",
       R"({"ID": "Dress", "baseCost": 5, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1,
           "hasEvolve": true, "evolveRate": 0})",
       "upgrades[1].evolveRate: expected a whole number of 1 or more"},
      {"a rate below 1 on an upgrade that does not evolve",
       R"({"ID": "Dress", "baseCost": 5, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1,
           "evolveRate": -2})",
       "upgrades[1].evolveRate: expected a whole number of 1 or more"},
      {"duplicate ID",
       R"({"ID": "Hair", "baseCost": 5, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1})",
       "upgrades[1].ID: \"Hair\" is already the ID of upgrades[0]"},
      {"named upgrade missing",
       R"({"ID": "Speed", "baseCost": 5, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1})",
       "upgrades: missing the upgrade \"Dress\""},
  };
  engine::testing::TempDirectory folder;
  const auto path = folder.path() / "game.json";
  for (const BadFileCase& c : cases) {
    // Writing to the same path replaces the file of the case before, so each read sees only its
    // own records.
    WriteUpgrades(path, c.secondRecord);
    engine::LogCapture log;
    EXPECT_EQ(GameData::Read<UpgradeCatalogue>({path, "game"}), nullptr) << c.name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, path.string() + ": " + c.error))
        << c.name << ": " << (log.lines().empty() ? "" : log.lines().front().text);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             path.string() + ": upgrades: missing the upgrade \"Dress\""))
        << c.name;
  }
}

struct ExtraRecordCase {
  const char* name;
  const char* records;  // between "Hair" and "Dress"
  // Complete and in the order logged, since the test compares the whole log with it.
  std::vector<std::string> errors;
  float dressCost;  // of the "Dress" the list keeps
};

TEST(UpgradeCatalogue, BadRecordBesideTheNamedOnesIsNamedAndLeftOut) {
  // Positions count the entries as they stand in the file, bad ones included: after the 7 at
  // upgrades[1], the second "Hair" is upgrades[2]. In "Dress twice" the extra record comes first
  // and is kept with its cost of 9, and the usual one after it is refused.
  const std::vector<ExtraRecordCase> cases = {
      {"missing field",
       R"({"ID": "Speed", "increment": 1, "expoRatio": 1, "IncreaseAmount": 1})",
       {"upgrades[1].baseCost: missing"},
       1},
      {"empty ID",
       R"({"ID": "", "baseCost": 5, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1})",
       {"upgrades[1].ID: must not be empty"},
       1},
      {"evolving without a rate",
       R"({"ID": "Speed", "baseCost": 5, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1,
           "hasEvolve": true, "evolveRate": 0})",
       {"upgrades[1].evolveRate: expected a whole number of 1 or more"},
       1},
      {"not a record, then a taken ID",
       R"(7, {"ID": "Hair", "baseCost": 5, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1})",
       {"upgrades[1]: expected an object",
        "upgrades[2].ID: \"Hair\" is already the ID of upgrades[0]"},
       1},
      // The first record of an ID is the one whose preferences the shop reads.
      {"Dress twice",
       R"({"ID": "Dress", "baseCost": 9, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1})",
       {"upgrades[2].ID: \"Dress\" is already the ID of upgrades[1]"},
       9},
  };
  const char* dress =
      R"({"ID": "Dress", "baseCost": 1, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1})";
  engine::testing::TempDirectory folder;
  const auto path = folder.path() / "game.json";
  for (const ExtraRecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The good "Dress" goes after the records under test, so the list stays complete whatever is
    // dropped before it.
    WriteUpgrades(path, std::string(c.records) + ",\n" + dress);
    engine::LogCapture log;
    const auto catalogue = GameData::Read<UpgradeCatalogue>({path, "game"});
    ASSERT_NE(catalogue, nullptr);
    std::vector<std::string> ids;
    for (const Incremental& record : catalogue->records) ids.push_back(record.ID);
    // The exact list shows that a refused record leaves no gap and does not disturb the order,
    // which is why "Dress" is at index 1 below.
    EXPECT_EQ(ids,
              (std::vector<std::string>{"Hair", "Dress", "Damage", "FireRate", "Range", "Income"}));
    EXPECT_EQ(catalogue->records[1].baseCost, c.dressCost);
    std::vector<std::string> lines;
    for (const engine::LogLine& line : log.lines()) lines.push_back(line.text);
    std::vector<std::string> expected;
    for (const std::string& error : c.errors) expected.push_back(path.string() + ": " + error);
    // Comparing every line, not searching for one, also catches an extra message, such as a second
    // error for the same record.
    EXPECT_EQ(lines, expected);
  }
}

}  // namespace
}  // namespace game
