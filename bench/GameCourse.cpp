/*
 * Turns a generated level into a measured run of the game. The level text is written into a
 * temporary assets directory beside a copy of game.json, and the application loads the scene from
 * there with the bot playing. After the warm-up, totals and in-flight counts are sampled, the
 * timed loop runs one frame per iteration, and the same values are sampled again; the counters
 * report the differences or both ends. The game manager singleton must exist by the first sample.
 */
#include "bench/GameCourse.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptedInput.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/EX_GameManager.h"
#include "game/core/RunTally.h"
#include "game/core/SingletonRegistry.h"
#include "game/feedback/ParticleManager.h"
#include "game/runner/PlayerController.h"
#include "game/scene/GameScene.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempDirectory.h"

namespace game::bench {

// The finish line is the last array entry, which is why the objects text has to end in a comma or
// be empty. A length of 830 puts the line at z 790.
std::string CourseLevel(float length, const std::string& objects) {
  return R"({"version": 1, "track": {"length": )" + std::to_string(length) +
         R"(, "width": 10}, "objects": [)" + objects +
         R"({"kind": "FinishLine", "position": [0, 0, )" + std::to_string(length - 40.0f) + "]}]}";
}

namespace {

// Bullets and bursts out of the pool: active instances of the templates.
struct InFlight {
  int bullets = 0;
  int bursts = 0;
};

// An instance is recognised by having its template's name, and inactive ones are skipped. A
// missing template or particle manager leaves its count at 0.
InFlight CountInFlight(const engine::Scene& scene) {
  const engine::Prefab* bullet = EX_GameManager::Instance()->bulletPrefab.get();
  const ParticleManager* particles = ParticleManager::Instance();
  const engine::Prefab* burst = particles != nullptr ? particles->BulletHitParticle.get() : nullptr;
  InFlight counted;
  for (const auto& object : scene.objects()) {
    if (!object->activeSelf()) continue;
    counted.bullets += bullet != nullptr && object->name() == bullet->name() ? 1 : 0;
    counted.bursts += burst != nullptr && object->name() == burst->name() ? 1 : 0;
  }
  return counted;
}

}  // namespace

void MeasureCourseFrames(benchmark::State& state, const std::string& level, int warmUpFrames,
                         const CourseSetUp& setUp) {
  SingletonRegistry::BeginRun();
  engine::testing::TempDirectory data;
  engine::testing::TempDirectory assets;
  // The first parent_path drops the file name and the second the bench directory, leaving the root
  // that holds assets.
  const std::filesystem::path shipped =
      std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
  std::filesystem::copy_file(shipped / "game.json", assets.path() / "game.json");
  std::filesystem::create_directories(assets.path() / "levels");
  // The unnamed stream is closed at the end of this statement, so the whole level is on disk
  // before the scene loads.
  std::ofstream(assets.path() / "levels" / "Level_1.json") << level;
  engine::ApplicationOptions options;
  options.dataDirectory = data.path();
  options.assetsDirectory = assets.path();
  options.fixedFrameSeconds = 1.0f / 60.0f;
  options.seed = 1;
  // Declared before the application, so it outlives it: the scene's bot is given this object by
  // reference.
  engine::ScriptedInput bot;
  engine::Application app(options);
  if (setUp.beforeLoad) setUp.beforeLoad();
  app.LoadScene([&bot, &setUp](engine::Scene& scene) {
    BuildGameScene(scene);
    AutoPlayer::AddTo(scene, bot);
    if (setUp.afterLoad) setUp.afterLoad(scene);
  });
  app.RunFrames(warmUpFrames);
  const InFlight first = CountInFlight(app.scene());
  const engine::FrameTimer& times = app.simulationTimes();
  const double simulatedBefore = times.totalMilliseconds();
  const std::int64_t framesBefore = times.frames();
  const int hitsBefore = RunTally::Get(RunTally::Event::BulletHit);
  const float runnerFirst = EX_GameManager::Instance()->player->transform().position().z;
  // Taken last before the loop, and read again first after it, so the sampling around the loop
  // adds nothing to the count.
  const std::uint64_t before = AllocationCounter::count();
  for (auto _ : state) app.RunFrame();
  const std::uint64_t allocations = AllocationCounter::count() - before;
  const InFlight last = CountInFlight(app.scene());
  const double simulated = times.totalMilliseconds() - simulatedBefore;
  const EX_GameManager* manager = EX_GameManager::Instance();
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["objects"] = static_cast<double>(app.scene().objects().size());
  // A 0 means that play had ended by the last measured frame, so the averages may include frames
  // outside it.
  state.counters["still running"] = manager->state == EX_GameManager::STATE::Play ? 1 : 0;
  state.counters["runner z"] = manager->player->transform().position().z;
  state.counters["runner z first"] = runnerFirst;
  state.counters["hits/frame"] = benchmark::Counter(
      RunTally::Get(RunTally::Event::BulletHit) - hitsBefore, benchmark::Counter::kAvgIterations);
  state.counters["bullets first"] = first.bullets;
  state.counters["bullets last"] = last.bullets;
  state.counters["bursts first"] = first.bursts;
  state.counters["bursts last"] = last.bursts;
  // Growth since the warm-up: 1,200 ms over 600 frames gives 2. The lower bound of 1 avoids
  // dividing by zero.
  state.counters["simulation ms"] =
      simulated / static_cast<double>(std::max<std::int64_t>(times.frames() - framesBefore, 1));
  app.Shutdown();
  app.SetInputSource(nullptr);
}

}  // namespace game::bench
