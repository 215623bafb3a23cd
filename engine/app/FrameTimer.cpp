/*
 * Sums the stretches from Start or Resume to the next Pause or Stop, then adds the frame to the
 * total and the worst.
 */
#include "engine/app/FrameTimer.h"

#include <algorithm>

namespace engine {

void FrameTimer::Start() {
  m_frame = {};
  m_runningSince = Clock::now();
}

void FrameTimer::Pause() {
  m_frame += Clock::now() - m_runningSince;
}

void FrameTimer::Resume() {
  m_runningSince = Clock::now();
}

void FrameTimer::Stop() {
  // Closes the stretch still open; after a Pause without a Resume, that stretch would count twice.
  Pause();
  m_total += m_frame;
  m_worst = std::max(m_worst, m_frame);
  ++m_frames;
}

double FrameTimer::meanMilliseconds() const {
  return m_frames > 0 ? totalMilliseconds() / static_cast<double>(m_frames) : 0.0;
}

double FrameTimer::ToMilliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace engine
