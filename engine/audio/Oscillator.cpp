#include "engine/audio/Oscillator.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// PolyBLEP: a two-sample polynomial that rounds off a jump of the naive waveform at phase 0,
// removing most of the aliasing a hard edge would fold back into the audible band.
float PolyBlep(float phase, float phaseStep) {
  if (phase < phaseStep) {
    const float t = phase / phaseStep;
    return t + t - t * t - 1.0f;
  }
  if (phase > 1.0f - phaseStep) {
    const float t = (phase - 1.0f) / phaseStep;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

}  // namespace

Oscillator::Oscillator(Waveform waveform, std::uint32_t noiseSeed)
    : m_waveform(waveform), m_noise(noiseSeed) {
}

float Oscillator::Next(float frequencyHz) {
  const float phaseStep = frequencyHz / static_cast<float>(AudioClip::kSampleRate);
  const float phase = static_cast<float>(m_phase);
  float sample = 0.0f;
  switch (m_waveform) {
    case Waveform::Sine:
      sample = std::sin(2.0f * std::numbers::pi_v<float> * phase);
      break;
    case Waveform::Square:
      sample = Square(phaseStep);
      break;
    case Waveform::Triangle:
      sample = 4.0f * std::abs(phase - 0.5f) - 1.0f;
      break;
    case Waveform::Noise:
      sample = m_noise.Next();
      break;
  }
  m_phase += phaseStep;
  m_phase -= std::floor(m_phase);
  return sample;
}

float Oscillator::Square(float phaseStep) const {
  const float phase = static_cast<float>(m_phase);
  const float naive = phase < 0.5f ? 1.0f : -1.0f;
  float fallingPhase = phase + 0.5f;
  if (fallingPhase >= 1.0f) fallingPhase -= 1.0f;
  return naive + PolyBlep(phase, phaseStep) - PolyBlep(fallingPhase, phaseStep);
}

}  // namespace engine
