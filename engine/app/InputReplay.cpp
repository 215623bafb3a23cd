/*
 * Copies one recorded frame per poll; after the last, the sample and the screen size stay
 * untouched.
 */
#include "engine/app/InputReplay.h"

#include "engine/render/Screen.h"

namespace engine {

void InputReplay::Sample(InputSample& sample) {
  if (m_next == m_frames.size()) return;
  const RecordedFrame& frame = m_frames[m_next++];
  sample = frame.input;
  Screen::SetSize(frame.screen.x, frame.screen.y);
}

}  // namespace engine
