#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/reliability/ChildProcess.h"
#include "tests/reliability/DataFolderChecks.h"
#include "tests/reliability/ReliabilityScale.h"
#include "tests/support/TempDirectory.h"

namespace snakelocks::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

float SavedFloat(const nlohmann::json& entries, const char* key) {
  return entries.contains(key) ? entries[key].at("float").get<float>() : 0.0f;
}

// The 0-based level a run saved last. Its report shows the level played, 1-based; a won level
// has saved the next one already.
int SavedLevel(const nlohmann::json& report) {
  return report.value("level", 0) - (report.value("state", "") == "Win" ? 0 : 1);
}

// Each copy plays another level, so their saves differ; the report of a run holds the level,
// balance and furthest finish z it saved last. The file left must be exactly one copy's last
// save.
TEST(SaveCopies, GameCopiesSavingIntoOneFolderLeaveOneCopysWholeSave) {
  constexpr int kCopies = 5;
  constexpr int kFrames = 4000;
  const int rounds = ScaledCount(20, 1);
  engine::testing::TempDirectory folder;
  const fs::path data = folder.path() / "data";
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<std::unique_ptr<ChildProcess>> copies;
    for (int copy = 0; copy < kCopies; ++copy) {
      const fs::path report = folder.path() / ("report-" + std::to_string(copy) + ".json");
      copies.push_back(std::make_unique<ChildProcess>(
          GameCommand(data, kFrames,
                      {"--level", std::to_string(copy + 1), "--seed", std::to_string(round),
                       "--report", report.string()})));
    }
    std::vector<nlohmann::json> reports;
    for (int copy = 0; copy < kCopies; ++copy) {
      ChildProcess& game = *copies[copy];
      EXPECT_EQ(game.Wait(300s), 0) << game.output();
      EXPECT_NE(game.output().find(PlayedAll(kFrames)), std::string::npos) << game.output();
      EXPECT_EQ(game.output().find("[error]"), std::string::npos) << game.output();
      const fs::path report = folder.path() / ("report-" + std::to_string(copy) + ".json");
      reports.push_back(nlohmann::json::parse(ReadBytes(report), nullptr, false));
    }

    std::string problem;
    const std::optional<nlohmann::json> entries = ReadEntries(data / "prefs.json", problem);
    ASSERT_TRUE(entries) << problem;
    const int level = entries->at("level").at("int").get<int>();
    const float balance = SavedFloat(*entries, "Currency");
    const float highScoreZ = SavedFloat(*entries, "HighScoreZ");
    bool oneCopysSave = false;
    for (const nlohmann::json& report : reports) {
      oneCopysSave |= SavedLevel(report) == level && report.value("balance", -1.0f) == balance &&
                      report.value("highScoreZ", -1.0f) == highScoreZ;
    }
    EXPECT_TRUE(oneCopysSave) << entries->dump();
    EXPECT_TRUE(Leftovers(data).empty());
    for (const char* log : {"analytics.jsonl", "social.jsonl"}) {
      EXPECT_TRUE(TornLines(data / log).empty()) << log << ": " << TornLines(data / log)[0];
    }
  }
  std::cout << rounds << " rounds of " << kCopies << " copies saving at once\n";
}

}  // namespace
}  // namespace snakelocks::testing
