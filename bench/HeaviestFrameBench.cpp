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
#include "game/core/SceneContract.h"
#include "game/economy/EX_IncrementalManager.h"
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
// Frames of the start screen and of play's first start-ups, before the frames of the run's
// first seconds are measured.
constexpr int kPastTheStartFrames = 120;
// Past the start screen and the road's first walls, which break as soon as the volley reaches
// them, to the walls that stand long enough to take it.
constexpr int kPastTheFirstWallsFrames = 1560;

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

void TripleShot(engine::Scene& scene) {
  scene.FindObjectOfType<game::PlayerController>()->shootType =
      game::PlayerController::ShootType::Triple;
}

std::string Course() {
  const std::string road =
      R"({"kind": "LevelEnd", "position": [0, 0, )" + std::to_string(kRoadZ) + "]},\n";
  return game::bench::CourseLevel(kTrackLength, road);
}

void BM_HeaviestFrame(benchmark::State& state) {
  game::bench::MeasureCourseFrames(state, Course(), kPastTheFirstWallsFrames, {Equip, TripleShot});
}
// Ten seconds of the run along the road: wall after wall takes the whole volley, breaks and
// throws out its money, while the runner gains on the wall that stands.
BENCHMARK(BM_HeaviestFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The same run from the start screen on: the first full volley, the road's first walls and
// their money. The pool is sized for the volley before play, so these frames make no bullets
// or bursts either.
void BM_HeaviestRunFirstSeconds(benchmark::State& state) {
  game::bench::MeasureCourseFrames(state, Course(), kPastTheStartFrames, {Equip, TripleShot});
}
BENCHMARK(BM_HeaviestRunFirstSeconds)
    ->Iterations(kPastTheFirstWallsFrames - kPastTheStartFrames)
    ->Unit(benchmark::kMicrosecond);

// The level's first frame, which sizes the pool, at the first level's stats (0) and at the top
// ones (1): what the top stats add to the start of a level.
void BM_FirstFrameOfTheLevel(benchmark::State& state) {
  const bool top = state.range(0) == 1;
  game::bench::CourseSetUp setUp;
  if (top) setUp = {Equip, TripleShot};
  game::bench::MeasureCourseFrames(state, Course(), 0, setUp);
}
BENCHMARK(BM_FirstFrameOfTheLevel)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
