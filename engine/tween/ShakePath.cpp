/*
 * Works out a shake offset on demand from a seed. Waypoint builds one corner of the path: it takes
 * an alternating side of m_direction, turns it by a random angle, then scales it by strength and
 * fade. Its random numbers come from Draw, so the same seed and index give the same corner again.
 * OffsetAt finds the two corners around a progress and blends between them in a straight line.
 */
#include "engine/tween/ShakePath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// A well-spread 32-bit mix, so neighbouring seeds and waypoints give unrelated numbers.
std::uint32_t Mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

glm::vec3 UnitVector(float u, float v) {
  const float z = 2.0f * u - 1.0f;
  const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  const float angle = 2.0f * std::numbers::pi_v<float> * v;
  return {ring * std::cos(angle), ring * std::sin(angle), z};
}

// Some axis at a right angle to the direction, picked by the hint.
glm::vec3 PerpendicularAxis(const glm::vec3& direction, const glm::vec3& hint) {
  // The cross product vanishes when the hint lies along the direction, and normalizing a zero
  // vector gives NaN. The y axis then steps in, and the x axis if the direction itself runs along
  // y.
  glm::vec3 axis = glm::cross(direction, hint);
  if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(direction, glm::vec3(0.0f, 1.0f, 0.0f));
  if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(direction, glm::vec3(1.0f, 0.0f, 0.0f));
  return glm::normalize(axis);
}

}  // namespace

ShakePath::ShakePath(const glm::vec3& strength, float duration, int vibrato, float randomness,
                     bool snapping, bool fadeOut, std::uint32_t seed)
    : m_strength(strength),
      m_randomness(std::clamp(randomness, 0.0f, 180.0f)),
      m_swings(std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)))),
      m_seed(seed),
      m_snapping(snapping),
      m_fadeOut(fadeOut) {
  m_direction = UnitVector(Draw(0, 0), Draw(0, 1));
}

float ShakePath::Draw(int index, std::uint32_t draw) const {
  // Each waypoint has four keys to itself, so a draw of 4 or more would repeat one of the next
  // waypoint.
  const std::uint32_t key = Mix(m_seed ^ Mix(static_cast<std::uint32_t>(index) * 4u + draw));
  // The 24 bits kept fit a float exactly, and the largest result, 16777215 / 16777216, stays below
  // 1.
  return static_cast<float>(key >> 8) * (1.0f / 16777216.0f);
}

glm::vec3 ShakePath::Waypoint(int index) const {
  if (index <= 0 || index > m_swings) return glm::vec3(0.0f);
  const float side = index % 2 == 1 ? 1.0f : -1.0f;
  const glm::vec3 axis = PerpendicularAxis(m_direction, UnitVector(Draw(index, 0), Draw(index, 1)));
  const float turn = glm::radians(m_randomness * Draw(index, 2));
  const glm::vec3 direction = glm::angleAxis(turn, axis) * (side * m_direction);
  const float fade =
      m_fadeOut ? 1.0f - static_cast<float>(index) / static_cast<float>(m_swings + 1) : 1.0f;
  const glm::vec3 offset = m_strength * direction * fade;
  return m_snapping ? glm::round(offset) : offset;
}

glm::vec3 ShakePath::OffsetAt(float progress) const {
  // The negated test also turns a NaN progress into zero.
  if (!(progress > 0.0f) || progress >= 1.0f) return glm::vec3(0.0f);
  // With 5 swings there are 6 stretches: progress 0.25 gives 1.5, halfway between waypoints 1 and
  // 2.
  const float along = progress * static_cast<float>(m_swings + 1);
  const int index = static_cast<int>(along);
  const float blend = along - static_cast<float>(index);
  const glm::vec3 from = Waypoint(index);
  const glm::vec3 to = Waypoint(index + 1);
  return from + (to - from) * blend;
}

}  // namespace engine
