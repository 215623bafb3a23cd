#include "engine/core/RandomStream.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// 24 random bits fill a float's mantissa exactly, so dividing by 2^24 - 1 reaches 0 and 1.
constexpr float kMaxFloatDraw = static_cast<float>((1u << 24u) - 1u);

}  // namespace

int RandomStream::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive == minInclusive) return minInclusive;
  // Spans are computed in 64 bits: INT_MIN..INT_MAX does not fit an int.
  const bool reversed = maxExclusive < minInclusive;
  const std::int64_t low = reversed ? std::int64_t{maxExclusive} + 1 : minInclusive;
  const std::int64_t span = reversed ? std::int64_t{minInclusive} - maxExclusive
                                     : std::int64_t{maxExclusive} - minInclusive;
  return static_cast<int>(low + Below(static_cast<std::uint32_t>(span)));
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
  if (minInclusive > maxInclusive) std::swap(minInclusive, maxInclusive);
  // In double so that a span wider than the largest float does not overflow; the clamp keeps
  // rounding from stepping past either bound.
  const double span = double{maxInclusive} - minInclusive;
  const auto result = static_cast<float>(minInclusive + span * value());
  return std::clamp(result, minInclusive, maxInclusive);
}

float RandomStream::value() {
  return static_cast<float>(Next() >> 8u) / kMaxFloatDraw;
}

// Lemire's multiply-and-reject.
std::uint32_t RandomStream::Below(std::uint32_t bound) {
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

}  // namespace engine
