#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// PCG32 (O'Neill, pcg-random.org): 64-bit LCG state, xorshift-and-rotate output.
class Pcg32 {
 public:
  constexpr void Seed(std::uint64_t seed) {
    m_state = 0;
    Next();
    m_state += seed;
    Next();
  }

  constexpr std::uint32_t Next() {
    const std::uint64_t old = m_state;
    m_state = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
  }

  // A value in [0, bound) without modulo bias (Lemire's multiply-and-reject); bound > 0.
  std::uint32_t Below(std::uint32_t bound) {
    std::uint64_t product = std::uint64_t{Next()} * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
      const std::uint32_t threshold = (0u - bound) % bound;
      while (low < threshold) {
        product = std::uint64_t{Next()} * bound;
        low = static_cast<std::uint32_t>(product);
      }
    }
    return static_cast<std::uint32_t>(product >> 32u);
  }

 private:
  static constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
  // Any odd increment selects a stream; this is the reference implementation's default.
  static constexpr std::uint64_t kIncrement = 1442695040888963407ull;
  std::uint64_t m_state = 0;
};

constexpr Pcg32 MakeSeeded(std::uint32_t seed) {
  Pcg32 generator;
  generator.Seed(seed);
  return generator;
}

// Constant-initialised, so it is seeded before any other file's start-up code can draw.
constinit Pcg32 g_generator = MakeSeeded(0);

// 24 random bits fill a float's mantissa exactly, so dividing by 2^24 - 1 reaches 0 and 1.
constexpr float kMaxFloatDraw = static_cast<float>((1u << 24u) - 1u);

float SignedUnit() {
  return Random::value() * 2.0f - 1.0f;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
  g_generator.Seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive == minInclusive) return minInclusive;
  // Spans are computed in 64 bits: INT_MIN..INT_MAX does not fit an int.
  const bool reversed = maxExclusive < minInclusive;
  const std::int64_t low = reversed ? std::int64_t{maxExclusive} + 1 : minInclusive;
  const std::int64_t span = reversed ? std::int64_t{minInclusive} - maxExclusive
                                     : std::int64_t{maxExclusive} - minInclusive;
  return static_cast<int>(low + g_generator.Below(static_cast<std::uint32_t>(span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (minInclusive > maxInclusive) std::swap(minInclusive, maxInclusive);
  // In double so that a span wider than the largest float does not overflow; the clamp keeps
  // rounding from stepping past either bound.
  const double span = double{maxInclusive} - minInclusive;
  const auto result = static_cast<float>(minInclusive + span * value());
  return std::clamp(result, minInclusive, maxInclusive);
}

float Random::value() {
  return static_cast<float>(g_generator.Next() >> 8u) / kMaxFloatDraw;
}

glm::vec2 Random::insideUnitCircle() {
  // Rejection from the enclosing square keeps the density uniform; 79% of draws are kept.
  for (;;) {
    const glm::vec2 point(SignedUnit(), SignedUnit());
    if (glm::dot(point, point) <= 1.0f) return point;
  }
}

glm::vec3 Random::insideUnitSphere() {
  // Rejection from the enclosing cube; 52% of draws are kept.
  for (;;) {
    const glm::vec3 point(SignedUnit(), SignedUnit(), SignedUnit());
    if (glm::dot(point, point) <= 1.0f) return point;
  }
}

glm::vec3 Random::onUnitSphere() {
  // Points too close to the centre are drawn again: their direction would lose precision.
  for (;;) {
    const glm::vec3 point = insideUnitSphere();
    const float lengthSquared = glm::dot(point, point);
    if (lengthSquared > 1e-6f) return point / std::sqrt(lengthSquared);
  }
}

}  // namespace engine
