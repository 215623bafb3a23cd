#pragma once

#include <cstdint>

namespace engine {

// White noise from its own xorshift generator, so synthesised clips come out the same on every
// run and never disturb the game's shared random sequence.
class NoiseSource {
 public:
  // A seed of 0 is replaced by 1 (xorshift would stay at 0 for ever).
  explicit NoiseSource(std::uint32_t seed);

  // The next sample, uniform in [-1, 1].
  float Next();

 private:
  std::uint32_t m_state;
};

}  // namespace engine
