// Cost of a frame of one fixed step with 600 of the game's own bullets in flight: each frame a
// gun fires 18 from the pool, and each bullet flies 24 units into one of six damageable gates,
// or into the first wall of a finish road of 16, where it plays its hit sound, burst and haptic
// and goes back to the pool. The bursts live their 2 seconds, so about 1,800 are showing at any
// time. The frame is drawn by the null backend, so the cost is the simulation and the
// collection of what would be drawn.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/combat/BulletBehaviour.h"
#include "game/combat/IDamageable.h"
#include "game/core/EX_GameManager.h"
#include "game/core/RunTally.h"
#include "game/core/SceneContract.h"
#include "game/core/SingletonRegistry.h"
#include "game/feedback/ObjectPool.h"
#include "game/feedback/ParticleManager.h"
#include "game/finish/FinRoadModel.h"
#include "game/finish/LevelEnd.h"
#include "game/finish/LevelEndModel.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GameParts.h"
#include "tests/support/TempDirectory.h"

namespace {

constexpr float kStepSeconds = 0.02f;
constexpr int kShotsPerFrame = 18;
constexpr float kGateZ = 24.0f;
constexpr int kGates = 6;
// Flight frames to the gates times shots a frame, with room; and two seconds of hit bursts.
constexpr int kPooledBullets = 700;
constexpr int kPooledBursts = 2000;

int g_hits = 0;

struct Gate : engine::Behaviour, game::IDamageable {
  void Hit(float /*damage*/) override { ++g_hits; }
};

// Fires a row of bullets from the pool every frame, as a volley of strands does.
struct Gun : engine::Behaviour {
  void Update() override {
    game::ObjectPool* pool = game::ObjectPool::Instance();
    const engine::Prefab* bullet = game::EX_GameManager::Instance()->bulletPrefab.get();
    for (int i = 0; i < kShotsPerFrame; ++i) {
      const float x = -3.0f + 6.0f * static_cast<float>(i) / (kShotsPerFrame - 1);
      engine::GameObject* shot =
          pool->GetPooledObject(bullet, {x, 1.0f, 0.0f}, glm::quat(1, 0, 0, 0), nullptr);
      auto* behaviour = shot->GetComponent<game::BulletBehaviour>();
      behaviour->SetBulletMaterial(static_cast<float>(1 + i % 20));
      behaviour->Fire(static_cast<float>(i % 20));
    }
  }
};

// Sixteen walls too strong to break in a run, their labels counting down at every hit.
void BuildFinishRoad(engine::Scene& scene) {
  std::string healths;
  for (int i = 0; i < 16; ++i) healths += "1000000000,";
  engine::PlayerPrefs::SetString(game::PrefKeys::kLevelEndWallHealths, healths);
  engine::GameObject& root = scene.CreateGameObject("LevelEnd");
  root.transform().SetPosition({0.0f, 0.0f, kGateZ - 15.0f});  // the first wall at kGateZ
  auto& road = root.AddComponent<game::LevelEnd>();
  road.FinRoadPrefab = game::FinRoadModel::Segment();
  road.EndPrefab = game::LevelEndModel::End(game::FinRoadModel::kRoadWidth);
  road.HighScoreFlag = game::LevelEndModel::BuildFlag(scene, root.transform());
}

void BuildGates(engine::Scene& scene) {
  for (int i = 0; i < kGates; ++i) {
    engine::GameObject& gate = scene.CreateGameObject("Gate");
    gate.transform().SetPosition({-3.0f + 1.2f * static_cast<float>(i), 1.5f, kGateZ});
    auto& volume = gate.AddComponent<engine::BoxCollider>();
    volume.SetSize({1.2f, 3.0f, 0.3f});
    volume.SetIsTrigger(true);
    gate.AddComponent<Gate>();
  }
}

void BuildRange(engine::Scene& scene, bool withCamera, bool road) {
  game::testing::BuildShootingParts(scene);
  auto* pool = scene.FindObjectOfType<game::ObjectPool>();
  const auto* particles = scene.FindObjectOfType<game::ParticleManager>();
  for (game::PooledObject& row : pool->objectsToPool) {
    if (row.prefab == game::EX_GameManager::Instance()->bulletPrefab) row.poolSize = kPooledBullets;
    if (row.prefab == particles->BulletHitParticle) row.poolSize = kPooledBursts;
  }
  if (road) {
    BuildFinishRoad(scene);
  } else {
    BuildGates(scene);
  }
  scene.CreateGameObject("Gun").AddComponent<Gun>();
  if (!withCamera) return;
  engine::GameObject& camera = scene.CreateGameObject("Camera");
  camera.transform().SetPosition({0.0f, 6.0f, -8.0f});
  camera.transform().LookAt({0.0f, 0.0f, kGateZ});
  camera.AddComponent<engine::Camera>();
}

void BM_FrameOf600BulletsHittingTargets(benchmark::State& state) {
  game::SingletonRegistry::BeginRun();
  engine::testing::TempDirectory data;
  engine::ApplicationOptions options;
  options.dataDirectory = data.path();
  // The game data file gives the stats their curves; the assets lie beside this folder.
  options.assetsDirectory = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
  options.fixedFrameSeconds = kStepSeconds;  // one fixed step a frame
  options.seed = 1;
  engine::Application app(options);
  const bool withCamera = state.range(0) != 0;
  const bool road = state.range(1) != 0;
  app.LoadScene([withCamera, road](engine::Scene& scene) { BuildRange(scene, withCamera, road); });
  app.RunFrames(300);  // past the first bursts' lifetime: every list at its steady size
  std::int64_t inFlight = 0;
  for (const auto& object : app.scene().objects()) {
    inFlight += object->name() == "Bullet" && object->activeSelf() ? 1 : 0;
  }
  g_hits = 0;
  const int bulletHitsBefore = game::RunTally::Get(game::RunTally::Event::BulletHit);
  const std::uint64_t before = AllocationCounter::count();
  for (auto _ : state) app.RunFrame();
  const std::uint64_t allocations = AllocationCounter::count() - before;
  // The gates count their own hits; the walls' are the bullets' tally.
  const int hits =
      road ? game::RunTally::Get(game::RunTally::Event::BulletHit) - bulletHitsBefore : g_hits;
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["hits/frame"] =
      benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
  state.counters["bullets in flight"] = static_cast<double>(inFlight);
  app.Shutdown();
}
// camera:0 leaves out collecting the frame to draw (meshes, trails, particles), to show what
// the bullets' own logic and physics cost; road:1 shoots at the finish road's walls.
BENCHMARK(BM_FrameOf600BulletsHittingTargets)
    ->ArgNames({"camera", "road"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
