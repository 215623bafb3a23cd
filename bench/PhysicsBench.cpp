// Cost of one fixed physics step on a long track: 1,000 bullets at 60 units a second flying
// through 300 trigger volumes (gates, walls, pickups) spread along 600 units.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "tests/support/AllocationCounter.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kTrackLength = 600.0f;
constexpr float kBulletSpeed = 60.0f;
constexpr int kBulletLayer = 8;

// Counts the hits it hears, as the game's gates and bullets react to them.
struct HitCounter : engine::Behaviour {
  void OnTriggerEnter(engine::Collider& /*other*/) override { ++hits; }
  int hits = 0;
};

engine::BoxCollider& AddBox(engine::Scene& scene, const glm::vec3& position,
                            const glm::vec3& size) {
  engine::GameObject& object = scene.CreateGameObject("box");
  object.transform().SetPosition(position);
  auto& collider = object.AddComponent<engine::BoxCollider>();
  collider.SetSize(size);
  collider.SetIsTrigger(true);
  object.AddComponent<HitCounter>();
  return collider;
}

// Gates across half the track, walls across all of it, pickups in a lane, x and z jittered;
// every tenth one is a trap turned on the spot. A solid floor runs under the whole track.
void BuildTrack(engine::Scene& scene, std::mt19937& random) {
  const glm::vec3 sizes[] = {{3, 3, 0.3f}, {6, 3, 1}, {3, 3, 1}};
  std::uniform_real_distribution<float> jitter(-1.5f, 1.5f);
  for (int i = 0; i < 300; ++i) {
    const glm::vec3 size = sizes[i % 3];
    const float z = (static_cast<float>(i) + 0.5f) * kTrackLength / 300.0f + 0.3f * jitter(random);
    engine::BoxCollider& volume =
        AddBox(scene, {size.x < 6 ? jitter(random) : 0.0f, 1.5f, z}, size);
    if (i % 10 == 9) volume.transform().SetEulerAngles({0, 25, 0});
  }
  engine::BoxCollider& floor =
      AddBox(scene, {0, -0.5f, kTrackLength / 2}, {8, 1, kTrackLength + 20});
  floor.SetIsTrigger(false);
}

std::vector<engine::Rigidbody*> FireBullets(engine::Scene& scene, std::mt19937& random) {
  std::uniform_real_distribution<float> lane(-2.5f, 2.5f);
  std::uniform_real_distribution<float> along(0.0f, kTrackLength);
  std::vector<engine::Rigidbody*> bullets;
  for (int i = 0; i < 1000; ++i) {
    engine::BoxCollider& collider =
        AddBox(scene, {lane(random), 1.0f, along(random)}, {0.2f, 0.2f, 0.4f});
    collider.gameObject().SetLayer(kBulletLayer);
    auto& body = collider.gameObject().AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, kBulletSpeed});
    bullets.push_back(&body);
  }
  return bullets;
}

// Bullets that leave the track start again at its beginning, as pooled shots are fired anew.
// Their z is followed here so that the check itself reads no transform.
class BulletRecycler {
 public:
  explicit BulletRecycler(std::vector<engine::Rigidbody*> bullets) : m_bullets(std::move(bullets)) {
    for (const engine::Rigidbody* bullet : m_bullets) {
      m_z.push_back(bullet->transform().position().z);
    }
  }

  // After each step.
  void Recycle() {
    for (std::size_t i = 0; i < m_bullets.size(); ++i) {
      m_z[i] += kBulletSpeed * kStep;
      if (m_z[i] <= kTrackLength) continue;
      m_z[i] -= kTrackLength;
      m_bullets[i]->transform().Translate({0, 0, -kTrackLength});
    }
  }

 private:
  std::vector<engine::Rigidbody*> m_bullets;
  std::vector<float> m_z;
};

void BM_PhysicsStepThousandBulletsLongTrack(benchmark::State& state) {
  engine::PhysicsWorld world;
  world.IgnoreLayerCollision(kBulletLayer, kBulletLayer);
  engine::Scene scene;
  std::mt19937 random(7);
  BuildTrack(scene, random);
  BulletRecycler recycler(FireBullets(scene, random));
  scene.RunStarts();
  for (int i = 0; i < 600; ++i) {  // every bullet has wrapped once: lists are at full size
    world.Step(kStep);
    recycler.Recycle();
  }
  const std::uint64_t before = AllocationCounter::count();
  for (auto _ : state) {
    world.Step(kStep);
    recycler.Recycle();
  }
  state.counters["allocations/step"] = benchmark::Counter(
      static_cast<double>(AllocationCounter::count() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStepThousandBulletsLongTrack)->Unit(benchmark::kMicrosecond);

}  // namespace
