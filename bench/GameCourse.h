#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace engine {
class Scene;
}

namespace game::bench {

// How the player stands before a course that needs more than a fresh save.
struct CourseSetUp {
  // Runs once the preferences are open, before the scene is built: saved upgrades, design
  // parameters.
  std::function<void()> beforeLoad;
  // Runs once the scene is built, before its first frame.
  std::function<void(engine::Scene&)> afterLoad;
};

// A level file of the objects (entries of "objects", each followed by a comma) on a track of
// the length, with its finish line 40 units before the end.
std::string CourseLevel(float length, const std::string& objects);

// Measures frames of the whole game scene while the bot plays the course, a level file of its
// own (with the shipped game data): warmUpFrames first, past every first-frame start-up, then
// one frame per iteration. Reports the heap allocations per frame, the scene's objects, whether
// the run is still going, how far the runner got, the bullets in flight and the particle bursts
// showing at the start and at the end of the measured frames, and the mean time the measured
// frames took to simulate. The frame is drawn by the null backend, so the benchmark's time is
// the simulation and the collection of what would be drawn.
void MeasureCourseFrames(benchmark::State& state, const std::string& level, int warmUpFrames,
                         const CourseSetUp& setUp = {});

}  // namespace game::bench
