#pragma once

#include <cstdint>

#include "engine/audio/NoiseSource.h"
#include "engine/audio/Waveform.h"

namespace engine {

// One periodic (or noise) signal, sample by sample at AudioClip::kSampleRate. The frequency
// may change every sample (pitch glides) without clicks, since only the phase carries over.
class Oscillator {
 public:
  // noiseSeed feeds the Noise waveform; other shapes ignore it.
  Oscillator(Waveform waveform, std::uint32_t noiseSeed);

  // The next sample in [-1, 1] (the band-limited square may overshoot slightly) at the given
  // frequency in hertz; advances the phase by one sample.
  float Next(float frequencyHz);

 private:
  float Square(float phaseStep) const;

  Waveform m_waveform;
  NoiseSource m_noise;
  // 0..1 through the current period.
  double m_phase = 0.0;
};

}  // namespace engine
