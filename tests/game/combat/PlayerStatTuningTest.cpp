#include "game/combat/PlayerStatTuning.h"

#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/ShippedGameData.h"
#include "tests/support/TempDirectory.h"

namespace game {
namespace {

TEST(PlayerStatTuning, GameDataCurvesAddNothingWithoutBonus) {
  const auto tuning = testing::LoadShippedGameData<PlayerStatTuning>();
  ASSERT_NE(tuning, nullptr);
  for (const auto* curve :
       {&tuning->DamageCurve, &tuning->FireRateCurve, &tuning->BulletRangeCurve}) {
    EXPECT_EQ(curve->Evaluate(0.0f), 0.0f);
    EXPECT_GT(curve->Evaluate(2000.0f), curve->Evaluate(100.0f));
  }
  for (const auto* weapons :
       {&tuning->Weapon_DamageStats, &tuning->Weapon_FireRateStats, &tuning->Weapon_RangeStats}) {
    ASSERT_FALSE(weapons->empty());
    EXPECT_EQ(weapons->front(), 0.0f);
  }
}

struct BadTuningCase {
  const char* damageCurve;
  const char* rangeStats;
  const char* error;
};

TEST(PlayerStatTuning, NamesTheFileAndTheBadFieldAndLoadsNothing) {
  const std::vector<BadTuningCase> cases = {
      {R"([{"time": 0, "value": 0}, {"time": 5}])", "[0]",
       "playerStats.DamageCurve[1].value: missing"},
      {R"([{"time": 0, "value": 0, "outTangent": "up"}])", "[0]",
       "playerStats.DamageCurve[0].outTangent: expected a number"},
      {"[]", "[]", "playerStats.Weapon_RangeStats: needs the bonus of weapon level 0"},
      {"[]", "[0, true]", "playerStats.Weapon_RangeStats[1]: expected a number"},
  };
  engine::testing::TempDirectory folder;
  const auto path = folder.path() / "game.json";
  for (const BadTuningCase& c : cases) {
    std::ofstream(path) << R"({"playerStats": {"DamageCurve": )" << c.damageCurve
                        << R"(, "FireRateCurve": [], "BulletRangeCurve": [],
        "Weapon_DamageStats": [0], "Weapon_FireRateStats": [0], "Weapon_RangeStats": )"
                        << c.rangeStats << "}}";
    engine::LogCapture log;
    EXPECT_EQ(GameData::Read<PlayerStatTuning>({path, "game"}), nullptr) << c.error;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, path.string() + ": " + c.error)) << c.error;
  }
}

}  // namespace
}  // namespace game
