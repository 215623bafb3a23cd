// Cost of a frame of the whole game scene while the bot runs a long course of every hazard the
// levels place: gate pairs of every kind (plain, limited, locked, stamina, shot patterns) taking
// the strands' bullets, standing obstacles swinging on the game clock, sliding obstacles,
// looping traps and speed pads of all four kinds.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameCourse.h"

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
  return game::bench::CourseLevel(length, objects);
}

void BM_FrameOfTheGameOnACourseOfEveryHazard(benchmark::State& state) {
  // On the course, past every first-frame start-up and the first bursts.
  game::bench::MeasureCourseFrames(state, Course(), 600);
}
// A fixed number of frames: the course is long enough for them, and every run sees the same
// stretch of it.
BENCHMARK(BM_FrameOfTheGameOnACourseOfEveryHazard)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
