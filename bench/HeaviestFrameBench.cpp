// Cost of the heaviest frame the game has: the gorgon at the top fire rate, her five strands
// evolved to their top piece and firing triple shots (about 600 bullets in flight), running at
// a full finish road whose walls take the volley, break and throw out their money, with a hit
// burst showing for every bullet that lands.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameCourse.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/EX_GameManager.h"
#include "game/core/SceneContract.h"
#include "game/economy/EX_IncrementalManager.h"
#include "game/feedback/ObjectPool.h"
#include "game/feedback/ParticleManager.h"
#include "game/runner/PlayerController.h"

namespace {

// The finish road starts this far from the start: the volley reaches it after the warm-up.
constexpr float kRoadZ = 200.0f;
constexpr float kTrackLength = kRoadZ + 10.0f;
// Upgrade levels at the top: FireRate's bonus at its bound, and Hair's evolve steps taking the
// strands past the last evolve threshold.
constexpr int kTopFireRateLevel = 60;
constexpr int kTopHairLevel = 60;
// Flight seconds past the bullets' longest distance, so every shot flies as far as bullets go.
constexpr float kLongRange = 4.0f;
// The pool sized for this volley from the start, so that its first seconds make no instances:
// 60 shots a second of 3 bullets for the 120 units / 35 units a second of the longest flight,
// and a 2-second burst for every bullet in flight landing at once, with 2 seconds of volley
// behind them.
constexpr int kBulletsAtTopRate = 640;
constexpr int kHitBurstsAtTopRate = 1000;

void Equip() {
  using game::EX_IncrementalManager;
  engine::PlayerPrefs::SetInt(EX_IncrementalManager::LevelKey(EX_IncrementalManager::kFireRate),
                              kTopFireRateLevel);
  engine::PlayerPrefs::SetInt(EX_IncrementalManager::LevelKey(EX_IncrementalManager::kHair),
                              kTopHairLevel);
  // The upgrade alone gives a few shots a second: the base rate takes the stat to its bound.
  engine::PlayerPrefs::SetFloat(game::PrefKeys::kBaseFireRate,
                                game::PlayerStatManager::kMaxFireRate);
  engine::PlayerPrefs::SetFloat(game::PrefKeys::kBaseRange, kLongRange);
}

void TripleShotWithPoolForIt(engine::Scene& scene) {
  scene.FindObjectOfType<game::PlayerController>()->shootType =
      game::PlayerController::ShootType::Triple;
  const engine::Prefab* bullet = game::EX_GameManager::Instance()->bulletPrefab.get();
  const engine::Prefab* burst = game::ParticleManager::Instance()->BulletHitParticle.get();
  // The pool makes its instances when it wakes, after the scene's build.
  for (game::PooledObject& row : scene.FindObjectOfType<game::ObjectPool>()->objectsToPool) {
    if (row.prefab.get() == bullet) row.poolSize = kBulletsAtTopRate;
    if (row.prefab.get() == burst) row.poolSize = kHitBurstsAtTopRate;
  }
}

std::string Course() {
  const std::string road =
      R"({"kind": "LevelEnd", "position": [0, 0, )" + std::to_string(kRoadZ) + "]},\n";
  return game::bench::CourseLevel(kTrackLength, road);
}

void BM_HeaviestFrame(benchmark::State& state) {
  // Past the start screen and the road's first walls, which break as soon as the volley
  // reaches them, to the walls that stand long enough to take it.
  game::bench::MeasureCourseFrames(state, Course(), 1560, {Equip, TripleShotWithPoolForIt});
}
// Ten seconds of the run along the road: wall after wall takes the whole volley, breaks and
// throws out its money, while the runner gains on the wall that stands.
BENCHMARK(BM_HeaviestFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
