#pragma once

namespace engine {

// The game's clocks: real time, scaled time and the fixed-step clock that drives physics.
// Scaled time is real time capped by maximumDeltaTime, then multiplied by timeScale.
// The application loop calls BeginFrame once a frame, then BeginFixedStep/EndFixedStep around
// each fixed step it was told to run; game code only reads.
class Time {
 public:
  // Seconds of scaled time this frame (capped, times timeScale); fixedDeltaTime() inside a step.
  static float deltaTime();
  // Seconds of real time this frame, uncapped and unscaled.
  static float unscaledDeltaTime();
  // Scaled seconds since start, this frame included; fixedTime() inside a fixed step.
  static float time();
  // Real seconds since start, this frame included.
  static float unscaledTime();

  // Scaled seconds one fixed step covers (default 0.02).
  static float fixedDeltaTime();
  // Refuses seconds <= 0 or not finite with a warning, keeping the old value.
  static void SetFixedDeltaTime(float seconds);
  // Scaled seconds of the fixed steps begun so far: inside a step it includes that step, so
  // it is the time the step simulates up to.
  static float fixedTime();

  // Multiplier of scaled time (default 1; 0 pauses scaled time and fixed steps).
  static float timeScale();
  // Refuses a negative or non-finite scale with a warning, keeping the old value.
  static void SetTimeScale(float scale);

  // Cap in seconds on a frame's real time before scaling (default 0.1), so a hitch runs at most
  // maximumDeltaTime / fixedDeltaTime fixed steps (at time scale 1).
  static float maximumDeltaTime();
  // Refuses seconds <= 0 or not finite with a warning, keeping the old value.
  static void SetMaximumDeltaTime(float seconds);

  // Frames begun since start: 0 before the first BeginFrame, 1 during the first frame.
  static int frameCount();

  // Frames per second the loop should throttle to; -1 means unthrottled (default).
  static int targetFrameRate();
  // Any fps <= 0 is stored as -1 (unthrottled).
  static void SetTargetFrameRate(int fps);

  // True between BeginFixedStep and EndFixedStep.
  static bool inFixedTimeStep();

  // Loop only: starts a frame that took unscaledSeconds of real time (negative or non-finite
  // counts as 0, with a warning) and returns how many fixed steps are due this frame.
  static int BeginFrame(float unscaledSeconds);
  // Loop only: brackets one fixed step; calls come in pairs and do not nest.
  static void BeginFixedStep();
  static void EndFixedStep();

  // Back to start-up values, settings included (a new run, tests).
  static void Reset();
};

}  // namespace engine
