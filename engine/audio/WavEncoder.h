#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Turns a clip into the bytes of a 16-bit mono PCM WAV file at AudioClip::kSampleRate, the form
// every mixer can load and convert to its own output format.
class WavEncoder {
 public:
  // The clip as heard at the pitch: resampled (linear interpolation) to length / pitch seconds,
  // samples clamped to [-1, 1]. pitch must be > 0. Allocates; meant for load time.
  static std::vector<std::uint8_t> Encode(const AudioClip& clip, float pitch);

  static constexpr int kHeaderBytes = 44;
};

}  // namespace engine
