// Wall time of a whole level played headless as the program plays it: the application made,
// the game scene built with its level, the bot playing at a fixed 1/60 s until the level is won
// or lost, the application shut down. An iteration is one level from a fresh data folder.
// The counters give the speed as game time over wall time, N in "1/N": "1/N" counts the whole
// program path, "1/N play" the frames after the start-up alone (the first frame, which starts
// every behaviour, belongs to the start-up).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptedInput.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/EX_GameManager.h"
#include "game/core/SingletonRegistry.h"
#include "game/scene/GameScene.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Far past any level's end: a bot that never finishes stops here and shows as not ended.
constexpr int kFrameLimit = 60 * 60 * 10;
// The heaviest shipped level: the most gates, traps and moving obstacles.
constexpr int kHeavyLevel = 9;

fs::path ShippedAssets() {
  return fs::path(__FILE__).parent_path().parent_path() / "assets";
}

std::string ShippedLevel(int number) {
  std::ifstream in(ShippedAssets() / "levels" / ("Level_" + std::to_string(number) + ".json"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A shipped level's length with nothing on it but the finish line and the finish road.
std::string EmptyTrack() {
  return R"({"version": 1, "track": {"length": 470, "width": 10}, "objects": [
    {"kind": "FinishLine", "position": [0, 0, 460]},
    {"kind": "LevelEnd", "position": [0, 0, 470]}]})";
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

bool Ended(const game::EX_GameManager* manager) {
  using STATE = game::EX_GameManager::STATE;
  return manager != nullptr && (manager->state == STATE::Win || manager->state == STATE::Lose);
}

struct LevelRun {
  double startSeconds = 0.0;  // the application made, the scene built, the first frame run
  double wallSeconds = 0.0;   // the whole run, shutdown included
  int frames = 0;
  bool ended = false;
};

// One level from a fresh data folder, as `snakelocks --headless --autoplay` plays it.
LevelRun PlayLevel(const fs::path& assets) {
  const engine::testing::TempDirectory data;
  game::SingletonRegistry::BeginRun();
  engine::ApplicationOptions options;
  options.dataDirectory = data.path();
  options.assetsDirectory = assets;
  options.fixedFrameSeconds = kFrameSeconds;
  options.seed = 1;
  options.buildFrames = false;
  engine::ScriptedInput bot;
  LevelRun run;
  const Clock::time_point start = Clock::now();
  {
    engine::Application app(options);
    app.LoadScene([&bot](engine::Scene& scene) {
      game::BuildGameScene(scene);
      game::AutoPlayer::AddTo(scene, bot);
    });
    app.RunFrame();
    run.startSeconds = SecondsSince(start);
    for (run.frames = 1; run.frames < kFrameLimit && !Ended(game::EX_GameManager::Instance());
         ++run.frames) {
      app.RunFrame();
    }
    run.ended = Ended(game::EX_GameManager::Instance());
    app.Shutdown();
    app.SetInputSource(nullptr);
  }
  run.wallSeconds = SecondsSince(start);
  return run;
}

void MeasureWholeLevel(benchmark::State& state, const std::string& level) {
  const engine::testing::TempDirectory assets;
  fs::copy_file(ShippedAssets() / "game.json", assets.path() / "game.json");
  fs::create_directories(assets.path() / "levels");
  std::ofstream(assets.path() / "levels" / "Level_1.json") << level;
  LevelRun total;
  for (auto _ : state) {
    const LevelRun run = PlayLevel(assets.path());
    state.SetIterationTime(run.wallSeconds);
    total.startSeconds += run.startSeconds;
    total.wallSeconds += run.wallSeconds;
    total.frames += run.frames;
    total.ended = run.ended;
  }
  const double gameSeconds = total.frames * static_cast<double>(kFrameSeconds);
  state.counters["1/N"] = gameSeconds / total.wallSeconds;
  state.counters["1/N play"] = gameSeconds / (total.wallSeconds - total.startSeconds);
  state.counters["start ms"] =
      benchmark::Counter(total.startSeconds * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["game s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
  state.counters["ended"] = total.ended ? 1 : 0;
}

void BM_WholeLevelHeadless(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  MeasureWholeLevel(state, level == 0 ? EmptyTrack() : ShippedLevel(level));
}
// 0 is the empty track.
BENCHMARK(BM_WholeLevelHeadless)
    ->Arg(1)
    ->Arg(kHeavyLevel)
    ->Arg(0)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
