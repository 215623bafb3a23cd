// Cost of a frame of the whole game scene while the bot plays each shipped level, from its
// early stretch through its station, finish line and finish road: the level's real mix.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/GameCourse.h"

namespace {

std::string ShippedLevel(int number) {
  const std::filesystem::path file = std::filesystem::path(__FILE__).parent_path().parent_path() /
                                     "assets" / "levels" /
                                     ("Level_" + std::to_string(number) + ".json");
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void BM_FrameOfAShippedLevel(benchmark::State& state) {
  // Past the start screen and the first volleys.
  game::bench::MeasureCourseFrames(state, ShippedLevel(static_cast<int>(state.range(0))), 300);
}
// 60 s of play after the first 5: through the whole level to its finish road.
BENCHMARK(BM_FrameOfAShippedLevel)
    ->DenseRange(1, 9)
    ->Iterations(3600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
