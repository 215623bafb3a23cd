#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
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

// The number after the last `word ` in the output, or -1.
int LastNumberAfter(const std::string& output, const std::string& word) {
  const std::size_t at = output.rfind(word + " ");
  return at == std::string::npos ? -1 : std::atoi(output.c_str() + at + word.size() + 1);
}

bool LeftATemporary(const fs::path& folder) {
  for (const std::string& name : Leftovers(folder)) {
    if (name.find(".tmp-") != std::string::npos) return true;
  }
  return false;
}

// The saver checks each file it loads through the store; this checks the file itself: one
// whole snapshot, not older than the last save the saver was told is on disk.
TEST(SaveKills, SaverKilledAtRandomMomentsKeepsEverySaveItWasToldIsOnDisk) {
  const int rounds = ScaledCount(1000, 30);
  engine::testing::TempDirectory folder;
  const fs::path file = folder.path() / "prefs.json";
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> delays(0, 20000);
  int onDisk = 0;
  int midWrite = 0;
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    const int delay = delays(random);
    SCOPED_TRACE("round " + std::to_string(round) + ", killed " + std::to_string(delay) +
                 " us after its first save");
    ChildProcess saver({SNAKELOCKS_SAVE_LOOP, file.string(), "100000000"});
    ASSERT_TRUE(saver.WaitForOutput("committed", 20s)) << saver.output();
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    saver.Kill();
    const std::string output = saver.output();
    EXPECT_EQ(LastNumberAfter(output, "loaded"), onDisk) << "it read another file than was left";
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;

    std::string problem;
    const std::optional<nlohmann::json> entries = ReadEntries(file, problem);
    ASSERT_TRUE(entries) << problem;
    onDisk = entries->at("counter").at("int").get<int>();
    EXPECT_GE(onDisk, LastNumberAfter(output, "committed")) << "a save it was told of went back";
    EXPECT_EQ(entries->at("counterText").at("string"), std::to_string(onDisk));
    EXPECT_EQ(entries->at("padding").at("string").get<std::string>().size(), onDisk % 4096u);
    midWrite += LeftATemporary(folder.path()) ? 1 : 0;
  }
  ChildProcess last({SNAKELOCKS_SAVE_LOOP, file.string(), "1"});
  EXPECT_EQ(last.Wait(20s), 0) << last.output();
  EXPECT_TRUE(Leftovers(folder.path()).empty()) << "what killed savers left stays behind";
  std::cout << rounds << " savers killed, " << midWrite << " of them while writing a file\n";
}

// Values the game only ever raises while the bot plays on: the level reached, the finish roads
// run, the furthest z on one, and upgrade levels ("Inc<ID>Level").
std::map<std::string, double> Progress(const nlohmann::json& entries) {
  std::map<std::string, double> progress;
  for (const auto& [key, entry] : entries.items()) {
    const bool upgrade = key.starts_with("Inc") && key.ends_with("Level");
    const bool raised = key == "level" || key == "EndCounter" || key == "HighScoreZ" || upgrade;
    if (raised && entry.begin().value().is_number()) {
      progress[key] = entry.begin().value().get<double>();
    }
  }
  return progress;
}

struct LaneTally {
  int kills = 0;
  int midWrite = 0;
  double levelReached = 0;
};

// One data folder, the game started on it again and again and killed at a random moment of
// its first `window` each time; every start plays on from what the last one left.
void KillGameAgainAndAgain(int rounds, unsigned seed, std::chrono::milliseconds window,
                           LaneTally& tally) {
  engine::testing::TempDirectory folder;
  const fs::path data = folder.path() / "data";
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delays(0, static_cast<int>(window.count()));
  std::map<std::string, double> before;
  for (int round = 0; round < rounds && !::testing::Test::HasFailure(); ++round) {
    const int delay = delays(random);
    SCOPED_TRACE("lane seed " + std::to_string(seed) + ", round " + std::to_string(round) +
                 ", killed after " + std::to_string(delay) + " ms");
    ChildProcess game(GameCommand(data, 1000000, {"--seed", std::to_string(seed + round)}));
    ASSERT_TRUE(game.started());
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    game.Kill();
    ++tally.kills;
    const std::string output = game.output();
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_EQ(output.find("Preferences file"), std::string::npos) << output;
    if (!fs::exists(data / "prefs.json")) {
      ASSERT_TRUE(before.empty()) << "prefs.json is gone";
      continue;
    }
    std::string problem;
    const std::optional<nlohmann::json> entries = ReadEntries(data / "prefs.json", problem);
    ASSERT_TRUE(entries) << problem;
    const std::map<std::string, double> now = Progress(*entries);
    for (const auto& [key, value] : before) {
      EXPECT_TRUE(now.contains(key) && now.at(key) >= value)
          << key << " went back from " << value << " to " << entries->dump();
    }
    tally.midWrite += LeftATemporary(data) ? 1 : 0;
    before = now;
  }
  ChildProcess last(GameCommand(data, 1));
  EXPECT_EQ(last.Wait(60s), 0) << last.output();
  EXPECT_TRUE(Leftovers(data).empty()) << "what killed copies left stays behind";
  tally.levelReached = before.contains("level") ? before.at("level") : 0;
}

// How long this build takes to start and play 90 s of game time: a level and a half, so that
// about half the kills come after a level was won and saved, in a debug build and an optimised
// one alike.
std::chrono::milliseconds KillWindow() {
  engine::testing::TempDirectory folder;
  const auto start = std::chrono::steady_clock::now();
  ChildProcess game(GameCommand(folder.path(), 90 * 60));
  EXPECT_EQ(game.Wait(300s), 0) << game.output();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start);
}

TEST(SaveKills, GameKilledAtRandomMomentsNeverLosesProgress) {
  constexpr int kLanes = 3;
  const int rounds = ScaledCount(1000, 9);  // a debug game takes a second or two to start
  const std::chrono::milliseconds window = KillWindow();
  const unsigned seed = std::random_device{}();
  std::vector<LaneTally> tallies(kLanes);
  std::vector<std::thread> lanes;
  for (int lane = 0; lane < kLanes; ++lane) {
    const int laneRounds = (rounds + kLanes - 1 - lane) / kLanes;
    lanes.emplace_back(KillGameAgainAndAgain, laneRounds, seed + 100000u * lane, window,
                       std::ref(tallies[lane]));
  }
  for (std::thread& lane : lanes) lane.join();
  LaneTally total;
  for (const LaneTally& tally : tallies) {
    total.kills += tally.kills;
    total.midWrite += tally.midWrite;
    total.levelReached = std::max(total.levelReached, tally.levelReached);
  }
  std::cout << total.kills << " games killed within " << window.count() << " ms of their start, "
            << total.midWrite << " of them while writing a file; furthest saved level "
            << total.levelReached << "\n";
}

}  // namespace
}  // namespace snakelocks::testing
