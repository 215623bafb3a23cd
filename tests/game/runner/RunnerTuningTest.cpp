#include "game/runner/RunnerTuning.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/ShippedGameData.h"
#include "tests/support/TempDirectory.h"

namespace game {
namespace {

TEST(RunnerTuning, GameDataGivesPositiveSpeedsAndClamp) {
  const auto tuning = testing::LoadShippedGameData<RunnerTuning>();
  ASSERT_NE(tuning, nullptr);
  EXPECT_GT(tuning->runSpeed, 0.0f);
  EXPECT_GT(tuning->runSpeedSideways, 0.0f);
  EXPECT_GT(tuning->clampValue, 0.0f);
}

TEST(RunnerTuning, EveryBadFieldIsNamedAndNothingLoads) {
  engine::testing::TempDirectory folder;
  const auto path = folder.path() / "game.json";
  std::ofstream(path) << R"({"runner": {"runSpeed": 0, "runSpeedSideways": "fast"}})";
  engine::LogCapture log;
  EXPECT_EQ(GameData::Read<RunnerTuning>({path, "game"}), nullptr);
  const std::string file = path.string() + ": ";
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(log.lines()[0].text, file + "runner.runSpeed: expected a positive number");
  EXPECT_EQ(log.lines()[1].text, file + "runner.runSpeedSideways: expected a number");
  EXPECT_EQ(log.lines()[2].text, file + "runner.clampValue: missing");
}

}  // namespace
}  // namespace game
