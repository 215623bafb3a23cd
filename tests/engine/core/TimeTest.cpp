/*
 * Checks the engine clock by driving it as a main loop would: a frame begins with its real length,
 * the clock answers how many fixed steps are due, and each of those is opened and closed in turn.
 * Scaled, unscaled and fixed time are then compared with sums worked out by hand. The clock is
 * static and shared by the whole process, so the fixture resets it around each test.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

class TimeTest : public ::testing::Test {
 protected:
  // Resetting on both sides keeps a changed scale or step length from leaking into this test or
  // out of it to others in the process.
  void SetUp() override { Time::Reset(); }
  void TearDown() override { Time::Reset(); }

  // Runs frames of the given length as the loop would and returns the fixed steps they ran.
  static int RunFrames(int frames, float seconds) {
    int steps = 0;
    for (int i = 0; i < frames; ++i) steps += RunFrame(seconds);
    return steps;
  }
  static int RunFrame(float seconds) {
    // The count is settled once per frame, before any step runs, and the steps must be bracketed
    // one by one because the clock reports fixed time between the two calls.
    const int steps = Time::BeginFrame(seconds);
    for (int i = 0; i < steps; ++i) {
      Time::BeginFixedStep();
      Time::EndFixedStep();
    }
    return steps;
  }
};

TEST_F(TimeTest, StartsAtDefaults) {
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), 0.1f);
  EXPECT_EQ(Time::targetFrameRate(), -1);
  EXPECT_FALSE(Time::inFixedTimeStep());
}

TEST_F(TimeTest, FixedStepsFollowTheFramesExactly) {
  // After k frames of 1/rate seconds, exactly floor(k * 50 / rate) steps of 0.02 s have run:
  // 60 fps gives 0, 1, 1, 1, 1, 1 steps, 50 fps one a frame. At 55 fps float rounding alone
  // would drop the tenth step at frame 11.
  for (int rate : {30, 50, 55, 60, 144}) {
    Time::Reset();
    int steps = 0;
    for (int frame = 1; frame <= 2 * rate; ++frame) {
      steps += RunFrame(1.0f / rate);
      // Integer division gives the floor: at 144 fps, frame 3 expects 150 / 144 = 1 step.
      ASSERT_EQ(steps, 50 * frame / rate) << rate << " fps, frame " << frame;
    }
    EXPECT_EQ(Time::frameCount(), 2 * rate);
    EXPECT_NEAR(Time::time(), 2.0f, 1e-5f);
    EXPECT_NEAR(Time::fixedTime(), 2.0f, 1e-5f);
  }
}

TEST_F(TimeTest, ZeroTimeScaleFreezesScaledTimeButNotFrames) {
  RunFrames(3, 0.02f);
  const float frozen = Time::time();
  Time::SetTimeScale(0.0f);
  EXPECT_EQ(RunFrames(30, 1.0f / 60), 0);
  EXPECT_FLOAT_EQ(Time::time(), frozen);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60);
  // Unscaled time keeps running through the freeze: 3 frames of 0.02 s, then 30 of 1/60 s.
  EXPECT_NEAR(Time::unscaledTime(), 0.06f + 0.5f, 1e-5f);
  EXPECT_EQ(Time::frameCount(), 33);
}

TEST_F(TimeTest, HalfTimeScaleHalvesScaledTimeAndSteps) {
  Time::SetTimeScale(0.5f);
  // One real second at half scale is 0.5 s of scaled time, which holds 25 steps of 0.02 s.
  EXPECT_EQ(RunFrames(60, 1.0f / 60), 25);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 60);
  EXPECT_NEAR(Time::time(), 0.5f, 1e-5f);
  EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
}

TEST_F(TimeTest, HitchIsCappedAtMaximumDeltaTime) {
  RunFrames(7, 1.0f / 60);  // leaves part of a step in the accumulator
  // The 7 frames give 0.1167 s, of which 5 steps use 0.1 s. The 0.0167 s left plus the capped 0.1
  // s is again 0.1167 s, so 5 steps run, not the 250 that 5 s would ask for.
  EXPECT_EQ(RunFrame(5.0f), 5);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 5.0f);

  Time::SetMaximumDeltaTime(0.04f);
  // A cap of 0.04 s is two steps, and the 0.0167 s carried over is too short to make a third.
  EXPECT_LE(RunFrame(5.0f), 2);
  EXPECT_LE(RunFrame(5.0f), 2);
}

TEST_F(TimeTest, FixedStepReportsFixedClock) {
  RunFrames(3, 1.0f / 60);  // two steps run: fixedTime 0.04 while time is 0.05
  // Four frames reach 0.0667 s, so the third step falls due, ending at 0.06 s on the fixed clock.
  ASSERT_EQ(Time::BeginFrame(1.0f / 60), 1);
  Time::BeginFixedStep();
  EXPECT_TRUE(Time::inFixedTimeStep());
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
  EXPECT_NEAR(Time::time(), 0.06f, 1e-6f);
  Time::EndFixedStep();
  EXPECT_FALSE(Time::inFixedTimeStep());
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60);
  EXPECT_NEAR(Time::time(), 4.0f / 60, 1e-6f);
}

TEST_F(TimeTest, InvalidSettingsAreRefusedWithAWarning) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  LogCapture capture;
  for (float bad : {0.0f, -0.02f, nan, infinity}) {
    Time::SetFixedDeltaTime(bad);
    Time::SetMaximumDeltaTime(bad);
  }
  // Zero is missing from this list because it is a valid scale that freezes time. The warnings add
  // up to 4 values for two setters plus 3 here, 11 in all.
  for (float bad : {-1.0f, nan, infinity}) Time::SetTimeScale(bad);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 11);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TimeTest, NegativeFrameTimeCountsAsZero) {
  LogCapture capture;
  EXPECT_EQ(Time::BeginFrame(-1.0f), 0);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "BeginFrame"));
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.0f);
  // The frame is still counted although it adds no time.
  EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(TimeTest, NonPositiveTargetFrameRateMeansUnthrottled) {
  Time::SetTargetFrameRate(30);
  EXPECT_EQ(Time::targetFrameRate(), 30);
  Time::SetTargetFrameRate(0);
  EXPECT_EQ(Time::targetFrameRate(), -1);
}

TEST_F(TimeTest, ResetRestoresStartUpValues) {
  Time::SetTimeScale(2.0f);
  Time::SetFixedDeltaTime(0.01f);
  RunFrames(5, 0.05f);
  Time::Reset();
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_FLOAT_EQ(Time::fixedTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  // Half a default step is not enough to run one. A step would run if the 0.01 s step length set
  // above had survived.
  EXPECT_EQ(RunFrame(0.01f), 0);  // the accumulator was emptied too
}

}  // namespace
}  // namespace engine
