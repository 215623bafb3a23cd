// Cost of one fixed physics step on a long track: bullets at 60 units a second flying through
// trigger volumes (gates, walls, pickups) spread along it, at the game's size and beyond. The
// counters tell how many pairs the broadphase hands on and how many of them are contacts, so a
// run shows whether the step grows with the overlaps or faster.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kBulletSpeed = 60.0f;
constexpr int kBulletLayer = 8;

// Counts the hits it hears, as the game's gates and bullets react to them.
struct HitCounter : engine::Behaviour {
  void OnTriggerEnter(engine::Collider& /*other*/) override { ++hits; }
  int hits = 0;
};

struct Course {
  int bullets;
  int volumes;
  float length;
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
void BuildTrack(engine::Scene& scene, const Course& course, std::mt19937& random) {
  const glm::vec3 sizes[] = {{3, 3, 0.3f}, {6, 3, 1}, {3, 3, 1}};
  std::uniform_real_distribution<float> jitter(-1.5f, 1.5f);
  const float spacing = course.length / static_cast<float>(course.volumes);
  for (int i = 0; i < course.volumes; ++i) {
    const glm::vec3 size = sizes[i % 3];
    const float z = (static_cast<float>(i) + 0.5f) * spacing + 0.3f * jitter(random);
    engine::BoxCollider& volume =
        AddBox(scene, {size.x < 6 ? jitter(random) : 0.0f, 1.5f, z}, size);
    if (i % 10 == 9) volume.transform().SetEulerAngles({0, 25, 0});
  }
  engine::BoxCollider& floor =
      AddBox(scene, {0, -0.5f, course.length / 2}, {8, 1, course.length + 20});
  floor.SetIsTrigger(false);
}

std::vector<engine::Rigidbody*> FireBullets(engine::Scene& scene, const Course& course,
                                            std::mt19937& random) {
  std::uniform_real_distribution<float> lane(-2.5f, 2.5f);
  std::uniform_real_distribution<float> along(0.0f, course.length);
  std::vector<engine::Rigidbody*> bullets;
  for (int i = 0; i < course.bullets; ++i) {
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
  BulletRecycler(std::vector<engine::Rigidbody*> bullets, float trackLength)
      : m_bullets(std::move(bullets)), m_trackLength(trackLength) {
    for (const engine::Rigidbody* bullet : m_bullets) {
      m_z.push_back(bullet->transform().position().z);
    }
  }

  // After each step.
  void Recycle() {
    for (std::size_t i = 0; i < m_bullets.size(); ++i) {
      m_z[i] += kBulletSpeed * kStep;
      if (m_z[i] <= m_trackLength) continue;
      m_z[i] -= m_trackLength;
      m_bullets[i]->transform().Translate({0, 0, -m_trackLength});
    }
  }

 private:
  std::vector<engine::Rigidbody*> m_bullets;
  std::vector<float> m_z;
  float m_trackLength;
};

void BM_TriggerStep(benchmark::State& state) {
  const Course course{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                      static_cast<float>(state.range(2))};
  engine::PhysicsWorld world;
  world.IgnoreLayerCollision(kBulletLayer, kBulletLayer);
  engine::Scene scene;
  std::mt19937 random(7);
  BuildTrack(scene, course, random);
  BulletRecycler recycler(FireBullets(scene, course, random), course.length);
  scene.RunStarts();
  // Every bullet has wrapped once: lists are at full size.
  const int warmUpSteps = static_cast<int>(course.length / (kBulletSpeed * kStep)) + 1;
  for (int i = 0; i < warmUpSteps; ++i) {
    world.Step(kStep);
    recycler.Recycle();
  }
  std::size_t candidates = 0;
  std::size_t contacts = 0;
  const std::uint64_t before = AllocationCounter::count();
  for (auto _ : state) {
    world.Step(kStep);
    candidates += world.lastStepCounts().candidates;
    contacts += world.lastStepCounts().contacts;
    recycler.Recycle();
  }
  const auto perStep = [](std::size_t total) {
    return benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
  };
  state.counters["allocations/step"] = perStep(AllocationCounter::count() - before);
  state.counters["pairs/step"] = perStep(candidates);
  state.counters["overlaps/step"] = perStep(contacts);
  // The step's cost per contact: flat from size to size when the step grows with the overlaps.
  state.counters["per overlap"] = benchmark::Counter(
      static_cast<double>(contacts), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// bullets, volumes, track length: the game's size, and ten times it on a ten times longer track
// (the same density) and on the same track (ten times as dense, a hundred times the overlaps).
BENCHMARK(BM_TriggerStep)
    ->ArgNames({"bullets", "volumes", "track"})
    ->Args({1'000, 300, 600})
    ->Args({3'000, 900, 1'800})
    ->Args({10'000, 3'000, 6'000})
    ->Args({10'000, 3'000, 600})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
