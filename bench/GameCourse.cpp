#include "bench/GameCourse.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptedInput.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/EX_GameManager.h"
#include "game/core/SingletonRegistry.h"
#include "game/runner/PlayerController.h"
#include "game/scene/GameScene.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempDirectory.h"

namespace game::bench {

std::string CourseLevel(float length, const std::string& objects) {
  return R"({"version": 1, "track": {"length": )" + std::to_string(length) +
         R"(, "width": 10}, "objects": [)" + objects +
         R"({"kind": "FinishLine", "position": [0, 0, )" + std::to_string(length - 40.0f) + "]}]}";
}

void MeasureCourseFrames(benchmark::State& state, const std::string& level, int warmUpFrames) {
  SingletonRegistry::BeginRun();
  engine::testing::TempDirectory data;
  engine::testing::TempDirectory assets;
  const std::filesystem::path shipped =
      std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
  std::filesystem::copy_file(shipped / "game.json", assets.path() / "game.json");
  std::filesystem::create_directories(assets.path() / "levels");
  std::ofstream(assets.path() / "levels" / "Level_1.json") << level;
  engine::ApplicationOptions options;
  options.dataDirectory = data.path();
  options.assetsDirectory = assets.path();
  options.fixedFrameSeconds = 1.0f / 60.0f;
  options.seed = 1;
  engine::ScriptedInput bot;
  engine::Application app(options);
  app.LoadScene([&bot](engine::Scene& scene) {
    BuildGameScene(scene);
    AutoPlayer::AddTo(scene, bot);
  });
  app.RunFrames(warmUpFrames);
  const std::uint64_t before = AllocationCounter::count();
  for (auto _ : state) app.RunFrame();
  const std::uint64_t allocations = AllocationCounter::count() - before;
  const EX_GameManager* manager = EX_GameManager::Instance();
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["objects"] = static_cast<double>(app.scene().objects().size());
  state.counters["still running"] = manager->state == EX_GameManager::STATE::Play ? 1 : 0;
  state.counters["runner z"] = manager->player->transform().position().z;
  app.Shutdown();
  app.SetInputSource(nullptr);
}

}  // namespace game::bench
