// Cost of a frame of the whole game scene while the bot runs a course of hair collection: rows
// of hair machines whose pieces ride a long conveyor together to a station, which stops the run
// to hand them out, and messy hair that the strands comb into bursts of experience orbs flying
// to the dress bar.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameCourse.h"

namespace {

constexpr int kBlocks = 6;
constexpr float kBlockLength = 120.0f;
constexpr float kLeadIn = 30.0f;

// One stretch: messy hair in every lane, three rows of machines across the road, and the station
// they ride to.
std::string Block(float z) {
  const auto object = [z](const char* kind, float x, float dz, const std::string& settings) {
    return std::string(R"({"kind": ")") + kind + R"(", "position": [)" + std::to_string(x) +
           ", 0, " + std::to_string(z + dz) + R"(], "settings": {)" + settings + "}},\n";
  };
  std::string objects;
  for (const float x : {-2.5f, 0.0f, 2.5f}) {
    objects += object("MessyHair", x, 5.0f, R"("health": 12, "xp": 10, "divide": 10)");
  }
  for (const float dz : {30.0f, 45.0f, 60.0f}) {
    for (const float x : {-3.0f, 0.0f, 3.0f})
      objects += object("HairMachine", x, dz, R"("value": 0)");
  }
  return objects + object("PhaseStation", 0.0f, 100.0f, R"("places": 12, "conveyorLength": 90)");
}

std::string Course() {
  std::string objects;
  for (int i = 0; i < kBlocks; ++i)
    objects += Block(kLeadIn + kBlockLength * static_cast<float>(i));
  return game::bench::CourseLevel(kLeadIn + kBlocks * kBlockLength + 80.0f, objects);
}

void BM_FrameOfTheGameOnACourseOfHairCollection(benchmark::State& state) {
  // Through the first block, so every orb of the pool and every piece kind has been used once.
  game::bench::MeasureCourseFrames(state, Course(), 1200);
}
BENCHMARK(BM_FrameOfTheGameOnACourseOfHairCollection)
    ->Iterations(4000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
