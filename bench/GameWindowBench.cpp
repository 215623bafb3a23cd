// Frame time of the real game scene drawn by the OpenGL backend in a 540 x 960 window (run it
// under Xvfb for the software renderer) while the bot plays level 1 of the shipped levels.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <utility>

#include "bench/WindowFrames.h"
#include "engine/core/ScriptedInput.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/EX_GameManager.h"
#include "game/core/SingletonRegistry.h"
#include "game/scene/GameScene.h"
#include "tests/support/TempDirectory.h"

namespace {

// Frames of 1/60 s after the scene is built.
constexpr int kHeaviestMomentFrame = 3800;
constexpr int kMeasuredFrames = 60;

std::filesystem::path ShippedAssets() {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
}

void BM_WindowFrameOfLevel1(benchmark::State& state) {
  game::SingletonRegistry::BeginRun();
  engine::testing::TempDirectory data;
  engine::ScriptedInput bot;
  engine::bench::WindowFrameSetUp setUp;
  setUp.windowSize = glm::ivec2(540, 960);
  setUp.options.dataDirectory = data.path();
  setUp.options.assetsDirectory = ShippedAssets();
  setUp.options.fixedFrameSeconds = 1.0f / 60.0f;
  setUp.options.seed = 1;
  setUp.scene = [&bot](engine::Scene& scene) {
    game::BuildGameScene(scene);
    game::AutoPlayer::AddTo(scene, bot);
  };
  setUp.warmUpFrames = static_cast<int>(state.range(0));
  setUp.report = [](benchmark::State& measured) {
    const game::EX_GameManager* manager = game::EX_GameManager::Instance();
    measured.counters["still in play"] =
        manager->state == game::EX_GameManager::STATE::Play ? 1 : 0;
  };
  engine::bench::MeasureWindowFrames(state, std::move(setUp));
}
// The heaviest second of the level in play: the walls of the finish road fill the view and the
// strands shoot at them (63 s in; the level is won a second later).
BENCHMARK(BM_WindowFrameOfLevel1)
    ->Arg(kHeaviestMomentFrame)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
