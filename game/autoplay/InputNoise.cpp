#include "game/autoplay/InputNoise.h"

namespace game {

namespace {

// The noise's stream starts elsewhere than the game's shared one of the same seed, so that its
// draws are not a copy of the game's.
constexpr std::uint32_t kStreamOffset = 0x6e015eu;

}  // namespace

InputNoise::InputNoise(std::uint32_t seed) : m_random(seed ^ kStreamOffset) {
  m_stretchLeft = m_random.Range(kShortestCalm, kLongestCalm);
}

float InputNoise::Disturb(float sidewaysSpeed, float deltaSeconds) {
  m_stretchLeft -= deltaSeconds;
  if (m_stretchLeft <= 0.0f) BeginStretch();
  if (m_stretch == Stretch::Calm) return sidewaysSpeed;
  m_dragLeft -= deltaSeconds;
  if (m_dragLeft <= 0.0f) DrawDrag();
  return m_stretch == Stretch::Replaced ? m_drag : sidewaysSpeed + m_drag;
}

void InputNoise::BeginStretch() {
  if (m_stretch != Stretch::Calm) {
    m_stretch = Stretch::Calm;
    m_stretchLeft = m_random.Range(kShortestCalm, kLongestCalm);
    return;
  }
  m_stretch = m_random.Range(0, 2) == 0 ? Stretch::Replaced : Stretch::Jittered;
  m_stretchLeft = m_random.Range(kShortestDisturbance, kLongestDisturbance);
  DrawDrag();
}

void InputNoise::DrawDrag() {
  m_drag = m_random.Range(-kStrongestDrag, kStrongestDrag);
  m_dragLeft = kDragSeconds;
}

}  // namespace game
