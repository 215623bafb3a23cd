#include "game/autoplay/InputNoise.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptedInput.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/EX_GameManager.h"
#include "game/core/RunTally.h"
#include "game/runner/PlayerController.h"
#include "game/scene/GameScene.h"
#include "tests/game/core/GameSceneTest.h"
#include "tests/support/TempDirectory.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// What the noise makes of two bots' steering, frame by frame: one asks for 1 unit per second
// sideways, the other for 3.
struct Disturbed {
  std::vector<float> slow;
  std::vector<float> fast;
};

Disturbed Play(std::uint32_t seed, float seconds) {
  InputNoise slowNoise(seed);
  InputNoise fastNoise(seed);
  Disturbed out;
  for (float t = 0.0f; t < seconds; t += kFrame) {
    out.slow.push_back(slowNoise.Disturb(1.0f, kFrame));
    out.fast.push_back(fastNoise.Disturb(3.0f, kFrame));
  }
  return out;
}

// Lengths in seconds of the runs of frames that do (or do not) match.
std::vector<float> Stretches(const std::vector<bool>& frames, bool wanted) {
  std::vector<float> lengths;
  int run = 0;
  for (const bool frame : frames) {
    if (frame == wanted) {
      ++run;
    } else if (run > 0) {
      lengths.push_back(static_cast<float>(run) * kFrame);
      run = 0;
    }
  }
  return lengths;
}

TEST(InputNoise, CalmStretchesLeaveTheSteeringAndDisturbedOnesReplaceOrShakeIt) {
  for (const std::uint32_t seed : {1u, 2u, 7u, 90210u}) {
    SCOPED_TRACE(seed);
    const Disturbed noise = Play(seed, 180.0f);
    std::vector<bool> calm;
    bool replaced = false;
    bool shaken = false;
    for (std::size_t i = 0; i < noise.slow.size(); ++i) {
      const float slow = noise.slow[i];
      const float fast = noise.fast[i];
      calm.push_back(slow == 1.0f && fast == 3.0f);
      if (calm.back()) continue;
      // Replaced: both bots get the same drag; shaken: each its own speed plus the same drag.
      replaced |= slow == fast;
      shaken |= std::abs((fast - slow) - 2.0f) < 1e-4f;
      ASSERT_TRUE(slow == fast || std::abs((fast - slow) - 2.0f) < 1e-4f) << "frame " << i;
      ASSERT_LE(std::abs(slow - (slow == fast ? 0.0f : 1.0f)), InputNoise::kStrongestDrag);
    }
    EXPECT_TRUE(calm.front()) << "it starts calm";
    EXPECT_TRUE(replaced);
    EXPECT_TRUE(shaken);
    const std::vector<float> calmStretches = Stretches(calm, true);
    const std::vector<float> disturbances = Stretches(calm, false);
    ASSERT_GE(disturbances.size(), 10u);
    for (const float length : calmStretches) {
      EXPECT_GE(length, InputNoise::kShortestCalm - 2 * kFrame);
      EXPECT_LE(length, InputNoise::kLongestCalm + 2 * kFrame);
    }
    for (const float length : disturbances) {
      EXPECT_GE(length, InputNoise::kShortestDisturbance - 2 * kFrame);
      EXPECT_LE(length, InputNoise::kLongestDisturbance + 2 * kFrame);
    }
  }
}

// One seed, one noise; and the game's shared generator draws what it would without it.
TEST(InputNoise, IsTheSameForItsSeedAndLeavesTheGamesRandomAlone) {
  engine::Random::InitState(5);
  const int gameDraw = engine::Random::Range(0, 1000000);
  engine::Random::InitState(5);
  EXPECT_EQ(Play(3, 60.0f).slow, Play(3, 60.0f).slow);
  EXPECT_NE(Play(3, 60.0f).slow, Play(4, 60.0f).slow);
  EXPECT_EQ(engine::Random::Range(0, 1000000), gameDraw);
}

// A course the bot plays cleanly without noise: sections of a pair of gates, the better one
// on one side, and a wall across that side of the road after it, the sides swapping from section
// to section.
constexpr int kSections = 5;
constexpr float kFirstGateZ = 30.0f;
constexpr float kSectionLength = 25.0f;
constexpr float kWallAfterGate = 16.0f;
constexpr float kCourseEnd = kFirstGateZ + kSections * kSectionLength;

float GateZ(int section) {
  return kFirstGateZ + static_cast<float>(section - 1) * kSectionLength;
}
// The x of the better gate's centre.
float BetterSide(int section) {
  return section % 2 == 1 ? 2.5f : -2.5f;
}

std::string Course() {
  nlohmann::json objects = nlohmann::json::array();
  for (int section = 1; section <= kSections; ++section) {
    const float z = GateZ(section);
    const float better = BetterSide(section);
    const std::string number = std::to_string(section);
    objects.push_back({{"kind", "Gate"},
                       {"position", {-better, 0, z}},
                       {"settings",
                        {{"name", "Worse" + number},
                         {"type", "damage"},
                         {"value", -10},
                         {"neighbours", "Better" + number}}}});
    objects.push_back({{"kind", "Gate"},
                       {"position", {better, 0, z}},
                       {"settings",
                        {{"name", "Better" + number},
                         {"type", "fireRate"},
                         {"value", 10},
                         {"neighbours", "Worse" + number}}}});
    objects.push_back({{"kind", "Obstacle"},
                       {"position", {better, 0, z + kWallAfterGate}},
                       {"settings", {{"model", "wall"}, {"width", 5}}}});
  }
  objects.push_back({{"kind", "FinishLine"}, {"position", {0, 0, kCourseEnd + 10.0f}}});
  return nlohmann::json{{"version", 1},
                        {"track", {{"length", kCourseEnd + 20.0f}, {"width", 10}}},
                        {"objects", objects}}
      .dump();
}

// What the bot did on the course.
struct CourseRun {
  int betterGates = 0;  // gates passed on the better side
  int obstaclesHit = 0;
};

class InputNoiseCourseTest : public testing::GameSceneTest {
 protected:
  InputNoiseCourseTest() {
    std::filesystem::create_directories(assets.path() / "levels");
    std::ofstream(assets.path() / "levels" / "Level_1.json") << Course();
    std::filesystem::copy_file(std::filesystem::path(SNAKELOCKS_ASSETS_DIR) / "game.json",
                               assets.path() / "game.json");
    engine::Resources::SetRoot(assets.path());
    app->LoadScene([this](engine::Scene& s) {
      BuildGameScene(s);
      AutoPlayer::AddTo(s, bot);
    });
  }
  // The scene goes first: the bot lifts its finger from the input it is given.
  ~InputNoiseCourseTest() override {
    app->Shutdown();
    app->SetInputSource(nullptr);
    engine::Resources::SetRoot({});
  }

  // The course from its start, with the game's randomness from one seed each time.
  CourseRun PlayCourse(std::optional<std::uint32_t> noiseSeed) {
    engine::Random::InitState(1);
    Reload();
    // The bot of the scene just gone played with the old noise until its end.
    noise.reset();
    if (noiseSeed) noise.emplace(*noiseSeed);
    scene().FindObjectOfType<AutoPlayer>()->SetNoise(noise ? &*noise : nullptr);
    RunTally::Reset();
    CourseRun run;
    const PlayerController& runner = *EX_GameManager::Instance()->player;
    // A gate of a pair pays in the frame it is passed: the runner's side then says which.
    int passed = 0;
    for (int frame = 0; frame < 60 * 60 && runner.transform().position().z < kCourseEnd; ++frame) {
      RunFrames(1);
      if (RunTally::Get(RunTally::Event::GatePassed) == passed) continue;
      ++passed;
      run.betterGates += runner.transform().position().x * BetterSide(passed) > 0.0f ? 1 : 0;
    }
    EXPECT_EQ(passed, kSections);
    EXPECT_GE(runner.transform().position().z, kCourseEnd);
    run.obstaclesHit = RunTally::Get(RunTally::Event::ObstacleHit);
    return run;
  }

  engine::testing::TempDirectory assets;
  engine::ScriptedInput bot;
  std::optional<InputNoise> noise;
};

// Each seed's noise costs the bot a better gate or runs it into a wall.
TEST_F(InputNoiseCourseTest, NoiseMakesTheBotMissWhatItTakesWithout) {
  const CourseRun clean = PlayCourse(std::nullopt);
  ASSERT_EQ(clean.betterGates, kSections);
  ASSERT_EQ(clean.obstaclesHit, 0);
  for (const std::uint32_t seed : {1u, 2u, 4u}) {
    const CourseRun noisy = PlayCourse(seed);
    EXPECT_TRUE(noisy.betterGates < kSections || noisy.obstaclesHit > 0)
        << "seed " << seed << ": " << noisy.betterGates << " better gates, " << noisy.obstaclesHit
        << " walls hit";
  }
}

}  // namespace
}  // namespace game
