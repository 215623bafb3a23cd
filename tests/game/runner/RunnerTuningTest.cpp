/*
 * Checks the runner's tuning values from two sources: the shipped game data, which must give
 * positive numbers, and a temporary file with one good, one invalid and one missing field. The
 * second test compares both the resulting values and the exact log lines.
 */
#include "game/runner/RunnerTuning.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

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

// The runner has a built-in value for every field, so a bad one costs that field only.
TEST(RunnerTuning, EveryBadFieldIsNamedAndPlaysWithItsBuiltInValueBesideTheGoodOnes) {
  engine::testing::TempDirectory folder;
  const auto path = folder.path() / "game.json";
  // The unnamed stream closes at the end of this statement, so the text is on disk before Read
  // opens the file.
  std::ofstream(path) << R"({"runner": {"runSpeed": 12, "runSpeedSideways": 0}})";
  engine::LogCapture log;
  const auto tuning = GameData::Read<RunnerTuning>({path, "game"});
  ASSERT_NE(tuning, nullptr);
  // Taking the fallbacks from a default-constructed object keeps the value checks right if a
  // default changes; the warning texts below still spell out 1 and 4.3.
  const RunnerTuning builtIn;
  EXPECT_EQ(tuning->runSpeed, 12.0f);
  EXPECT_EQ(tuning->runSpeedSideways, builtIn.runSpeedSideways);
  EXPECT_EQ(tuning->clampValue, builtIn.clampValue);
  const std::string file = path.string() + ": ";
  // Each bad field gives an error and then a warning with the value used instead. The good
  // runSpeed adds no line.
  const std::vector<std::pair<engine::LogLevel, std::string>> expected = {
      {engine::LogLevel::Error, file + "runner.runSpeedSideways: expected a positive number"},
      {engine::LogLevel::Warning, file + "runner.runSpeedSideways: using the built-in 1"},
      {engine::LogLevel::Error, file + "runner.clampValue: missing"},
      {engine::LogLevel::Warning, file + "runner.clampValue: using the built-in 4.3"},
  };
  // Stops here on a different count, so the loop can't index past the captured lines.
  ASSERT_EQ(log.lines().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(log.lines()[i].level, expected[i].first) << i;
    EXPECT_EQ(log.lines()[i].text, expected[i].second);
  }
}

}  // namespace
}  // namespace game
