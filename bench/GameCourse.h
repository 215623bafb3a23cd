#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace game::bench {

// A level file of the objects (entries of "objects", each followed by a comma) on a track of
// the length, with its finish line 40 units before the end.
std::string CourseLevel(float length, const std::string& objects);

// Measures frames of the whole game scene while the bot plays the course, a level file of its
// own (with the shipped game data): warmUpFrames first, past every first-frame start-up, then
// one frame per iteration. Reports the heap allocations per frame, the scene's objects, whether
// the run is still going and how far the runner got. The frame is drawn by the null backend,
// so the cost is the simulation and the collection of what would be drawn.
void MeasureCourseFrames(benchmark::State& state, const std::string& level, int warmUpFrames);

}  // namespace game::bench
