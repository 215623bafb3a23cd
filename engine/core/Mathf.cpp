#include "engine/core/Mathf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

int SaturatedInt(double whole) {
  if (std::isnan(whole)) return 0;
  constexpr double kLowest = std::numeric_limits<int>::lowest();
  constexpr double kHighest = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(whole, kLowest, kHighest));
}

// The noise lattice's permutation, shuffled once from a fixed seed at compile time, so every
// build and machine produces the same noise. Doubled so that corner lookups need no wrapping.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
  std::array<std::uint8_t, 256> shuffled{};
  for (int i = 0; i < 256; ++i) shuffled[i] = static_cast<std::uint8_t>(i);
  std::uint32_t state = 0x5eed1e55u;
  for (int i = 255; i > 0; --i) {
    state = state * 1664525u + 1013904223u;  // Numerical Recipes LCG; its high bits are fine here
    const int j =
        static_cast<int>((std::uint64_t{state} * static_cast<std::uint32_t>(i + 1)) >> 32);
    std::swap(shuffled[i], shuffled[j]);
  }
  std::array<std::uint8_t, 512> doubled{};
  for (int i = 0; i < 512; ++i) doubled[i] = shuffled[i & 255];
  return doubled;
}

constexpr std::array<std::uint8_t, 512> kPermutation = MakePermutation();

// 6t^5 - 15t^4 + 10t^3: zero first and second derivatives at the lattice, so no creases.
float Fade(float t) {
  return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Dot product of the offset with one of eight lattice gradients (axes and diagonals). With
// diagonals of length sqrt(2) the noise spans about [-1, 1] before it is mapped to [0, 1].
float Gradient(std::uint8_t hash, float x, float y) {
  switch (hash & 7) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x;
    case 5:
      return -x;
    case 6:
      return y;
    default:
      return -y;
  }
}

// The lattice cell of a floored coordinate, wrapped to [0, 256) without overflowing an int.
int LatticeCell(float floored) {
  return static_cast<int>(floored - 256.0f * std::floor(floored / 256.0f)) & 255;
}

}  // namespace

float Mathf::Clamp(float value, float min, float max) {
  if (min > max) std::swap(min, max);
  return std::clamp(value, min, max);
}

int Mathf::Clamp(int value, int min, int max) {
  if (min > max) std::swap(min, max);
  return std::clamp(value, min, max);
}

float Mathf::InverseLerp(float a, float b, float value) {
  return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

bool Mathf::Approximately(float a, float b) {
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

float Mathf::Repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  // Rounding can land on length itself (a tiny negative t) or a hair below 0: both mean 0.
  const float wrapped = t - std::floor(t / length) * length;
  return wrapped >= length ? 0.0f : std::max(wrapped, 0.0f);
}

float Mathf::PingPong(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  const float wrapped = Repeat(t, length * 2.0f);
  return length - std::abs(wrapped - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
  const float clamped = Clamp01(t);
  const float eased = clamped * clamped * (3.0f - 2.0f * clamped);
  return LerpUnclamped(from, to, eased);
}

int Mathf::RoundToInt(float value) {
  const float floored = std::floor(value);
  const float fraction = value - floored;  // exact in float arithmetic
  const bool floorIsOdd = std::fmod(floored, 2.0f) != 0.0f;
  const bool roundUp = fraction > 0.5f || (fraction == 0.5f && floorIsOdd);
  return SaturatedInt(double{floored} + (roundUp ? 1.0 : 0.0));
}

int Mathf::FloorToInt(float value) {
  return SaturatedInt(std::floor(value));
}
int Mathf::CeilToInt(float value) {
  return SaturatedInt(std::ceil(value));
}

float Mathf::PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const float floorX = std::floor(x);
  const float floorY = std::floor(y);
  const int cellX = LatticeCell(floorX);
  const int cellY = LatticeCell(floorY);
  const float dx = x - floorX;
  const float dy = y - floorY;
  const auto corner = [&](int offsetX, int offsetY) {
    const std::uint8_t hash = kPermutation[kPermutation[cellX + offsetX] + cellY + offsetY];
    return Gradient(hash, dx - offsetX, dy - offsetY);
  };
  const float u = Fade(dx);
  const float v = Fade(dy);
  const float bottom = LerpUnclamped(corner(0, 0), corner(1, 0), u);
  const float top = LerpUnclamped(corner(0, 1), corner(1, 1), u);
  return Clamp01(0.5f + 0.5f * LerpUnclamped(bottom, top, v));
}

}  // namespace engine
