#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/apps/snakelocks/ProgramRun.h"
#include "tests/support/TempDirectory.h"

namespace {

using snakelocks::testing::Outcome;
using snakelocks::testing::RunProgram;

// A short level: a pair of gates, then the finish line and the road of walls.
constexpr const char* kShortLevel = R"({"version": 1, "track": {"length": 30, "width": 10},
  "objects": [
    {"kind": "Gate", "position": [-2.5, 0, 12],
     "settings": {"name": "L", "type": "damage", "value": 5, "neighbours": "R"}},
    {"kind": "Gate", "position": [2.5, 0, 12],
     "settings": {"name": "R", "type": "damage", "value": -5, "neighbours": "L"}},
    {"kind": "FinishLine", "position": [0, 0, 25], "settings": {"width": 10}},
    {"kind": "LevelEnd", "position": [0, 0, 30]}
  ]})";

// A level without a finish: the runner never stops, so the run must give it up.
constexpr const char* kEndlessLevel = R"({"version": 1, "track": {"length": 30, "width": 10}})";

// An assets folder of the shipped game data and short levels for the first entries of the order
// ("1" to "4": a run loads the level after its last), one of them endless when asked.
class BalanceRunTest : public ::testing::Test {
 protected:
  void WriteLevels(const std::string& endless = {}) {
    std::filesystem::create_directories(assets.path() / "levels");
    std::filesystem::copy_file(std::filesystem::path(SNAKELOCKS_ASSETS_DIR) / "game.json",
                               assets.path() / "game.json");
    for (const std::string name : {"1", "2", "3", "4"}) {
      std::ofstream(assets.path() / "levels" / ("Level_" + name + ".json"))
          << (name == endless ? kEndlessLevel : kShortLevel);
    }
  }
  Outcome Play(const std::string& flags) const {
    return RunProgram(std::string(SNAKELOCKS_PROGRAM) + " --headless --autoplay --seed 1 " + flags +
                      " --assets-dir " + assets.path().string() + " --report " + report().string());
  }
  std::filesystem::path report() const { return data.path() / "report.json"; }
  nlohmann::json Report() const {
    std::ifstream file(report());
    return nlohmann::json::parse(file);
  }

  engine::testing::TempDirectory assets;
  engine::testing::TempDirectory data;
};

TEST_F(BalanceRunTest, ThreeLevelsInARowEachReportedWithEveryField) {
  WriteLevels();
  const Outcome outcome = Play("--levels 3");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("snakelocks: 3 levels played, 3 won, in "), std::string::npos)
      << outcome.output;
  EXPECT_NE(outcome.output.find(" s of wall time"), std::string::npos) << outcome.output;
  // The memory the program holds, to show whether it stays flat from level to level.
  EXPECT_TRUE(std::regex_search(outcome.output,
                                std::regex("snakelocks: resident [0-9]+ MB at level 1, [0-9]+ MB "
                                           "at level 3\n")))
      << outcome.output;
  // The bot leaves every level itself: none is given up.
  EXPECT_EQ(outcome.output.find("[warning]"), std::string::npos) << outcome.output;
  // Without --data-dir the run starts from a fresh save, which is gone afterwards.
  const std::size_t data = outcome.output.find("data in ");
  ASSERT_NE(data, std::string::npos) << outcome.output;
  const std::string fresh =
      outcome.output.substr(data + 8, outcome.output.find('\n', data) - data - 8);
  EXPECT_NE(fresh.find("snakelocks-balance-"), std::string::npos) << fresh;
  EXPECT_FALSE(std::filesystem::exists(fresh)) << fresh;
  const nlohmann::json report = Report();
  // Frames of 1/60 s without --fixed-dt.
  EXPECT_NEAR(report.at("gameSeconds").get<double>(), report.at("frames").get<double>() / 60.0,
              0.01);
  const nlohmann::json& levels = report.at("levels");
  ASSERT_EQ(levels.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const nlohmann::json& level = levels[static_cast<std::size_t>(i)];
    SCOPED_TRACE(level.dump());
    EXPECT_EQ(level.size(), 9u) << "exactly the documented fields";
    EXPECT_EQ(level.at("level"), i + 1);
    EXPECT_EQ(level.at("asset"), "Level_" + std::to_string(i + 1));
    EXPECT_EQ(level.at("won"), true);
    EXPECT_GT(level.at("seconds").get<float>(), 1.0f);
    EXPECT_LT(level.at("seconds").get<float>(), 60.0f);
    EXPECT_GE(level.at("furthestWall").get<int>(), 1) << "the first wall has health 1";
    EXPECT_GT(level.at("moneyEarned").get<float>(), 0.0f);
    EXPECT_GT(level.at("damage").get<float>(), 0.0f);
    EXPECT_GE(level.at("upgradesBought").get<int>(), 0);
    EXPECT_GE(level.at("balance").get<float>(), level.at("moneyEarned").get<float>());
  }
  // A fresh save: nothing to buy before the first level, whose reward is all the balance.
  EXPECT_EQ(levels[0].at("upgradesBought"), 0);
  EXPECT_EQ(levels[0].at("balance"), levels[0].at("moneyEarned"));
}

// The runner of the second level never reaches a wall: after 300 s of game time it is given up,
// counted as lost, and the run goes on to the next entry of the order. Frames of 0.1 s keep the
// wait short.
TEST_F(BalanceRunTest, ALevelThatNeverEndsIsGivenUpAndTheRunGoesOn) {
  WriteLevels("2");
  const Outcome outcome = Play("--levels 3 --fixed-dt 0.1");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("snakelocks: level 2 (Level_2) did not end in 300 s of game "
                                "time: it counts as lost, and the next level plays"),
            std::string::npos)
      << outcome.output;
  EXPECT_NE(outcome.output.find("snakelocks: 3 levels played, 2 won, in "), std::string::npos)
      << outcome.output;
  const nlohmann::json levels = Report().at("levels");
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[1].at("won"), false);
  EXPECT_NEAR(levels[1].at("seconds").get<float>(), 300.0f, 0.2f);
  EXPECT_EQ(levels[1].at("furthestWall"), 0);
  EXPECT_EQ(levels[2].at("level"), 3);
  EXPECT_EQ(levels[2].at("won"), true);
}

}  // namespace
