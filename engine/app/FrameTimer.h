#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Measures how long each frame's own work takes on the steady clock, leaving out what the frame
// waits on (the frame-rate wait, drawing and the window's swap), and keeps the run's mean and
// worst. Costs a few clock reads a frame and allocates nothing.
class FrameTimer {
 public:
  // The frame's work begins.
  void Start();
  // Work from here to Resume is not counted (drawing).
  void Pause();
  void Resume();
  // The frame's work is done: its time joins the figures.
  void Stop();

  // Frames measured so far.
  std::int64_t frames() const { return m_frames; }
  // Milliseconds of the frames measured so far, all told and per frame (0 before the first).
  double totalMilliseconds() const { return ToMilliseconds(m_total); }
  double meanMilliseconds() const;
  double worstMilliseconds() const { return ToMilliseconds(m_worst); }

 private:
  using Clock = std::chrono::steady_clock;

  static double ToMilliseconds(Clock::duration duration);

  Clock::time_point m_runningSince;
  Clock::duration m_frame{};
  Clock::duration m_total{};
  Clock::duration m_worst{};
  std::int64_t m_frames = 0;
};

}  // namespace engine
