#include "game/economy/EX_IncrementalManager.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "game/economy/UpgradeCatalogue.h"
#include "tests/support/ShippedGameData.h"
#include "tests/support/GameTest.h"
#include "tests/support/TempDirectory.h"

namespace game {
namespace {

Incremental Record(const char* id, float baseCost, float increment = 0, float expoRatio = 0) {
  Incremental record;
  record.ID = id;
  record.baseCost = baseCost;
  record.increment = increment;
  record.expoRatio = expoRatio;
  return record;
}

TEST(Incremental, PriceGrowsByStepAndTriangle) {
  Incremental hair = Record("Hair", 100, 50, 10);
  const float expected[] = {100, 160, 230, 310};
  for (int level = 0; level < 4; ++level) {
    hair.level = level;
    EXPECT_FLOAT_EQ(EX_IncrementalManager::FindNextCost(hair), expected[level]) << level;
  }
  // The triangle of a level this high overflows a 32-bit product.
  hair.level = 50'000;
  EXPECT_FLOAT_EQ(EX_IncrementalManager::FindNextCost(hair),
                  100 + 50 * 50'000.0f + 10 * 1'250'025'000.0f);
}

class IncrementalManagerTest : public testing::GameTest {
 protected:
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
  EX_IncrementalManager& shop = MakeShop({Record("FireRate", 120), Record("Income", 80)});
  RunFrames(1);
  const Incremental* fireRate = shop.FindIncremental("FireRate");
  ASSERT_NE(fireRate, nullptr);
  EXPECT_EQ(fireRate->level, 3);
  // A saved price stands, although the scene's base price has changed since.
  EXPECT_FLOAT_EQ(fireRate->currentCost, 310);
  EXPECT_EQ(shop.FindIncremental("Income")->level, 0);
  EXPECT_FLOAT_EQ(shop.FindIncremental("Income")->currentCost, 80);
}

TEST_F(IncrementalManagerTest, FindsTheFirstRecordOfAnExactId) {
  EX_IncrementalManager& shop = MakeShop({Record("Hair", 1), Record("Hair", 2)});
  EXPECT_FLOAT_EQ(shop.FindIncremental("Hair")->baseCost, 1);
  EXPECT_EQ(shop.FindIncremental("hair"), nullptr);
  EXPECT_EQ(shop.FindIncremental("Dress"), nullptr);
}

TEST(UpgradeCatalogue, GameDataHoldsTheSixUpgrades) {
  const auto catalogue = testing::LoadShippedGameData<UpgradeCatalogue>();
  ASSERT_NE(catalogue, nullptr);
  for (const char* id : {"Hair", "Dress", "Damage", "FireRate", "Range", "Income"}) {
    bool found = false;
    for (const Incremental& record : catalogue->records) found = found || record.ID == id;
    EXPECT_TRUE(found) << id;
  }
}

struct BadFileCase {
  const char* name;
  const char* secondRecord;  // replaces the "Dress" record
  const char* error;
};

TEST(UpgradeCatalogue, NamesTheFileAndTheBadFieldAndLoadsNothing) {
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
       "upgrades[1].evolveRate: an upgrade that evolves needs 1 or more"},
      {"duplicate ID",
       R"({"ID": "Hair", "baseCost": 5, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1})",
       "upgrades[1].ID: \"Hair\" is already the ID of upgrades[0]"},
      {"named upgrade missing",
       R"({"ID": "Speed", "baseCost": 5, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1})",
       "upgrades: missing the upgrade \"Dress\""},
  };
  const char* rest = R"(,
      {"ID": "Damage", "baseCost": 1, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1},
      {"ID": "FireRate", "baseCost": 1, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1},
      {"ID": "Range", "baseCost": 1, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1},
      {"ID": "Income", "baseCost": 1, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1}]})";
  engine::testing::TempDirectory folder;
  const auto path = folder.path() / "game.json";
  for (const BadFileCase& c : cases) {
    std::ofstream(path) << R"({"upgrades": [
        {"ID": "Hair", "baseCost": 1, "increment": 1, "expoRatio": 1, "IncreaseAmount": 1},
        )" << c.secondRecord
                        << rest;
    engine::LogCapture log;
    EXPECT_EQ(GameData::Read<UpgradeCatalogue>({path, "game"}), nullptr) << c.name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, path.string() + ": " + c.error))
        << c.name << ": " << (log.lines().empty() ? "" : log.lines().front().text);
  }
}

}  // namespace
}  // namespace game
