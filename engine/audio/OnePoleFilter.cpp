#include "engine/audio/OnePoleFilter.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {

float OnePoleFilter::Process(float input, float cutoffHz) {
  // Exact coefficient of the analogue RC filter at this rate, so cutoffs are where they say.
  const float coefficient = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoffHz /
                                            static_cast<float>(AudioClip::kSampleRate));
  m_smoothed += coefficient * (input - m_smoothed);
  return m_mode == Mode::LowPass ? m_smoothed : input - m_smoothed;
}

}  // namespace engine
