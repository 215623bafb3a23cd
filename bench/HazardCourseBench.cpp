// Cost of a frame of the whole game scene while the bot runs a long course of every hazard the
// levels place: gate pairs of every kind (plain, limited, locked, stamina, shot patterns) taking
// the strands' bullets, standing obstacles swinging on the game clock, sliding obstacles,
// looping traps and speed pads of all four kinds. The frame is drawn by the null backend, so the
// cost is the simulation and the collection of what would be drawn.
#include <benchmark/benchmark.h>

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

namespace {

constexpr int kBlocks = 8;
constexpr float kBlockLength = 100.0f;
constexpr float kLeadIn = 40.0f;

// One stretch of the course, every hazard once, starting at z.
std::string Block(int index, float z) {
  const std::string n = std::to_string(index);
  const auto at = [z](float x, float dz) {
    return "[" + std::to_string(x) + ", 0, " + std::to_string(z + dz) + "]";
  };
  const auto pair = [&](const std::string& name, float dz, const std::string& left,
                        const std::string& right) {
    return R"({"kind": "Gate", "position": )" + at(-2.5f, dz) + R"(, "settings": {"name": ")" +
           name + "L" + n + R"(", "neighbours": ")" + name + "R" + n + "\", " + left + "}},\n" +
           R"({"kind": "Gate", "position": )" + at(2.5f, dz) + R"(, "settings": {"name": ")" +
           name + "R" + n + R"(", "neighbours": ")" + name + "L" + n + "\", " + right + "}},\n";
  };
  return pair("Plain", 0.0f, R"("type": "damage", "value": -8)",
              R"("type": "fireRate", "value": 4)") +
         pair("Limited", 15.0f,
              R"("type": "range", "value": -3, "limited": true, "limitValue": 0.5)",
              R"("locked": true, "lockValue": 30)") +
         pair("Stamina", 30.0f, R"("stamina": true, "staminaCapacity": 6)",
              R"("type": "double", "value": 0)") +
         R"({"kind": "Obstacle", "position": )" + at(-3.0f, 45.0f) +
         R"(, "settings": {"model": "wall", "width": 3, "hasIdleMovement": true, "target": [2, 0, 0], "targetTime": 1.5}},)" +
         "\n" + R"({"kind": "Obstacle", "position": )" + at(3.0f, 52.0f) +
         R"(, "settings": {"model": "spike", "hasHitMovement": true, "movementDir": [1, 0, 4]}},)" +
         "\n" + R"({"kind": "MovingObstacle", "position": )" + at(0.0f, 60.0f) +
         R"(, "settings": {"model": "saw", "sideOffset": 3.5}},)" + "\n" +
         R"({"kind": "Trap", "position": )" + at(-2.0f, 70.0f) +
         R"(, "settings": {"model": "wall", "width": 2, "offset": [1, 0, 0], "steps": [{"mode": "rotate", "target": [0, 180, 0], "time": 0.8, "ease": "InOutBack"}, {"mode": "rotate", "target": [0, -180, 0], "time": 0.8, "ease": 7, "delay": 0.3}]}},)" +
         "\n" + R"({"kind": "Pad", "position": )" + at(-2.5f, 80.0f) +
         R"(, "settings": {"type": "forward", "speedFactor": 1.2}},)" + "\n" +
         R"({"kind": "Pad", "position": )" + at(2.5f, 80.0f) +
         R"(, "settings": {"type": "backward", "speedFactor": 1.2}},)" + "\n" +
         R"({"kind": "Pad", "position": )" + at(-2.5f, 90.0f) +
         R"(, "settings": {"type": "right"}},)" + "\n" + R"({"kind": "Pad", "position": )" +
         at(2.5f, 90.0f) + R"(, "settings": {"type": "left"}},)" + "\n";
}

std::string Course() {
  const float length = kLeadIn + kBlocks * kBlockLength + 100.0f;
  std::string objects;
  for (int i = 0; i < kBlocks; ++i)
    objects += Block(i, kLeadIn + kBlockLength * static_cast<float>(i));
  return R"({"version": 1, "track": {"length": )" + std::to_string(length) +
         R"(, "width": 10}, "objects": [)" + objects +
         R"({"kind": "FinishLine", "position": [0, 0, )" + std::to_string(length - 40.0f) + "]}]}";
}

void BM_FrameOfTheGameOnACourseOfEveryHazard(benchmark::State& state) {
  game::SingletonRegistry::BeginRun();
  engine::testing::TempDirectory data;
  engine::testing::TempDirectory assets;
  const std::filesystem::path shipped =
      std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
  std::filesystem::copy_file(shipped / "game.json", assets.path() / "game.json");
  std::filesystem::create_directories(assets.path() / "levels");
  std::ofstream(assets.path() / "levels" / "Level_1.json") << Course();
  engine::ApplicationOptions options;
  options.dataDirectory = data.path();
  options.assetsDirectory = assets.path();
  options.fixedFrameSeconds = 1.0f / 60.0f;
  options.seed = 1;
  engine::ScriptedInput bot;
  engine::Application app(options);
  app.LoadScene([&bot](engine::Scene& scene) {
    game::BuildGameScene(scene);
    game::AutoPlayer::AddTo(scene, bot);
  });
  app.RunFrames(600);  // on the course, past every first-frame start-up and the first bursts
  const std::uint64_t before = AllocationCounter::count();
  for (auto _ : state) app.RunFrame();
  const std::uint64_t allocations = AllocationCounter::count() - before;
  const game::EX_GameManager* manager = game::EX_GameManager::Instance();
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["objects"] = static_cast<double>(app.scene().objects().size());
  state.counters["still running"] = manager->state == game::EX_GameManager::STATE::Play ? 1 : 0;
  state.counters["runner z"] = manager->player->transform().position().z;
  app.Shutdown();
  app.SetInputSource(nullptr);
}
// A fixed number of frames: the course is long enough for them, and every run sees the same
// stretch of it.
BENCHMARK(BM_FrameOfTheGameOnACourseOfEveryHazard)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
