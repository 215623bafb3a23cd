#pragma once

namespace engine {

// The simplest smoothing filter: 6 dB per octave above (low-pass) or below (high-pass) the
// cutoff. Cheap enough to give every voice its own and to move the cutoff every sample.
class OnePoleFilter {
 public:
  enum class Mode { LowPass, HighPass };

  explicit OnePoleFilter(Mode mode) : m_mode(mode) {}

  // Filters one sample at AudioClip::kSampleRate with the cutoff in hertz.
  float Process(float input, float cutoffHz);

 private:
  Mode m_mode;
  // The low-passed signal so far; the high-pass output is what it leaves out.
  float m_smoothed = 0.0f;
};

}  // namespace engine
