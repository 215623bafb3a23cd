#pragma once

#include <bitset>
#include <cstddef>

namespace engine {

// Buttons (or keys) as a frame samples them: the ones held, and also the ones pressed since the
// last sample though already let go. A quick tap whose press and release both arrive between
// two frames (a touchpad tap at a low frame rate) then still shows as held for one frame; its
// release shows at the next.
template <std::size_t Count>
class LatchedButtons {
 public:
  void Set(std::size_t button, bool down) {
    m_held[button] = down;
    if (down) m_pressedSinceSample[button] = true;
  }
  // What this frame sees; the presses it saw are then forgotten.
  std::bitset<Count> Sample() {
    const std::bitset<Count> seen = m_held | m_pressedSinceSample;
    m_pressedSinceSample.reset();
    return seen;
  }
  // Every button up, as if the releases that never came had come before the presses.
  void ReleaseAll() {
    m_held.reset();
    m_pressedSinceSample.reset();
  }

 private:
  std::bitset<Count> m_held;
  std::bitset<Count> m_pressedSinceSample;
};

}  // namespace engine
