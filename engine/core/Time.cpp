/*
 * Keeps the clocks in one global state and turns uneven frame times into whole fixed steps.
 * BeginFrame caps and scales the frame's seconds, adds them to the scaled clock and to an
 * accumulator, and takes from that as many whole steps as fit; the remainder waits for a later
 * frame. Between BeginFixedStep and EndFixedStep a flag makes deltaTime and time answer with the
 * fixed-step values, so callers need not know which kind of update they are in.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A frame whose scaled time is a whole number of steps short only by rounding still runs them
// all: 60 frames of 1.0f / 60 are 50 steps of 0.02f, not 49.
constexpr double kStepEpsilon = 1e-5;

struct TimeState {
  // Clocks are kept in double so long runs do not lose the small per-frame increments.
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  // Scaled seconds not yet paid out as fixed steps. It can dip just below zero when kStepEpsilon
  // rounds a step up.
  double stepAccumulator = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  float maximumDeltaTime = 0.1f;
  int frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedTimeStep = false;
};

constinit TimeState g_time;

bool IsPositiveFinite(float value) {
  return std::isfinite(value) && value > 0.0f;
}

void WarnRefused(const char* setter, float value) {
  Log::Warning(std::string("Time::") + setter + " refused " + std::to_string(value) +
               "; the previous value is kept");
}

// With a step of 0.02 and 0.05 s gathered, the quotient 2.5 gives 2 steps and leaves 0.01 s for
// the next frame.
int TakeDueSteps() {
  const double step = g_time.fixedDeltaTime;
  const int steps = static_cast<int>(std::floor(g_time.stepAccumulator / step + kStepEpsilon));
  g_time.stepAccumulator -= steps * step;
  return steps;
}

}  // namespace

float Time::deltaTime() {
  return g_time.inFixedTimeStep ? g_time.fixedDeltaTime : g_time.deltaTime;
}
float Time::unscaledDeltaTime() {
  return g_time.unscaledDeltaTime;
}
float Time::time() {
  return static_cast<float>(g_time.inFixedTimeStep ? g_time.fixedTime : g_time.time);
}
float Time::unscaledTime() {
  return static_cast<float>(g_time.unscaledTime);
}

float Time::fixedDeltaTime() {
  return g_time.fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
  // Zero must stay out because TakeDueSteps divides by this value.
  if (!IsPositiveFinite(seconds)) return WarnRefused("SetFixedDeltaTime", seconds);
  g_time.fixedDeltaTime = seconds;
}
float Time::fixedTime() {
  return static_cast<float>(g_time.fixedTime);
}

float Time::timeScale() {
  return g_time.timeScale;
}
void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0.0f) return WarnRefused("SetTimeScale", scale);
  g_time.timeScale = scale;
}

float Time::maximumDeltaTime() {
  return g_time.maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
  if (!IsPositiveFinite(seconds)) return WarnRefused("SetMaximumDeltaTime", seconds);
  g_time.maximumDeltaTime = seconds;
}

int Time::frameCount() {
  return g_time.frameCount;
}

int Time::targetFrameRate() {
  return g_time.targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
  g_time.targetFrameRate = fps > 0 ? fps : -1;
}

bool Time::inFixedTimeStep() {
  return g_time.inFixedTimeStep;
}

int Time::BeginFrame(float unscaledSeconds) {
  // A NaN or infinity added to the clocks would stay there until Reset.
  if (!std::isfinite(unscaledSeconds) || unscaledSeconds < 0.0f) {
    Log::Warning("Time::BeginFrame got " + std::to_string(unscaledSeconds) +
                 " s; the frame counts as 0 s");
    unscaledSeconds = 0.0f;
  }
  ++g_time.frameCount;
  g_time.unscaledDeltaTime = unscaledSeconds;
  g_time.unscaledTime += unscaledSeconds;
  // A hitch of 0.5 s under a cap of 0.1 s at scale 2 counts as 0.2 s, which is ten steps of 0.02
  // s. The unscaled clock above still takes the full 0.5 s.
  g_time.deltaTime = std::fmin(unscaledSeconds, g_time.maximumDeltaTime) * g_time.timeScale;
  g_time.time += g_time.deltaTime;
  g_time.stepAccumulator += g_time.deltaTime;
  return TakeDueSteps();
}

void Time::BeginFixedStep() {
  g_time.inFixedTimeStep = true;
  g_time.fixedTime += g_time.fixedDeltaTime;
}

void Time::EndFixedStep() {
  g_time.inFixedTimeStep = false;
}

void Time::Reset() {
  g_time = TimeState{};
}

}  // namespace engine
