#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

// Works for the given time in the Update of one frame.
struct SlowFrame : Behaviour {
  SlowFrame(int frame, std::chrono::milliseconds work) : slowFrame(frame), workTime(work) {}
  void Update() override {
    if (Time::frameCount() == slowFrame) std::this_thread::sleep_for(workTime);
  }
  int slowFrame;
  std::chrono::milliseconds workTime;
};

class FrameSimulationTimes : public ::testing::Test {
 protected:
  Application& Start(float fixedFrameSeconds) {
    ApplicationOptions options;
    options.dataDirectory = data.path();
    options.fixedFrameSeconds = fixedFrameSeconds;
    options.seed = 1;
    app = std::make_unique<Application>(options);
    return *app;
  }

  testing::TempDirectory data;
  std::unique_ptr<Application> app;
};

TEST_F(FrameSimulationTimes, WorstIsTheSlowFrameAndTheMeanSharesItOut) {
  Application& run = Start(1.0f / 60.0f);
  EXPECT_EQ(run.simulationTimes().meanMilliseconds(), 0.0);
  run.LoadScene([](Scene& scene) {
    scene.CreateGameObject("slow").AddComponent<SlowFrame>(3, std::chrono::milliseconds(20));
  });
  run.RunFrames(10);
  const FrameTimer& times = run.simulationTimes();
  EXPECT_EQ(times.frames(), 10);
  EXPECT_GE(times.worstMilliseconds(), 20.0);
  EXPECT_GE(times.meanMilliseconds(), 2.0);
  EXPECT_LT(times.meanMilliseconds(), times.worstMilliseconds());
  EXPECT_DOUBLE_EQ(times.totalMilliseconds(), 10 * times.meanMilliseconds());
}

// A frame that waits for the frame-rate target spends that time idle, not simulating.
TEST_F(FrameSimulationTimes, WaitForTheFrameRateTargetIsLeftOut) {
  Application& run = Start(0.0f);  // real time, so the loop waits for the target
  run.LoadScene({});
  Time::SetTargetFrameRate(5);
  run.RunFrames(4);
  Time::SetTargetFrameRate(-1);
  EXPECT_EQ(run.simulationTimes().frames(), 4);
  EXPECT_LT(run.simulationTimes().worstMilliseconds(), 100.0);  // each frame waited 200 ms
}

}  // namespace
}  // namespace engine
