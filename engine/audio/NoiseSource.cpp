#include "engine/audio/NoiseSource.h"

namespace engine {

NoiseSource::NoiseSource(std::uint32_t seed) : m_state(seed == 0 ? 1u : seed) {
}

float NoiseSource::Next() {
  m_state ^= m_state << 13;
  m_state ^= m_state >> 17;
  m_state ^= m_state << 5;
  // The top 24 bits fill a float's mantissa exactly.
  const float unit = static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
  return unit * 2.0f - 1.0f;
}

}  // namespace engine
