#include "engine/core/Random.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/RandomStream.h"

namespace engine {
namespace {

// Constant-initialised, so it is seeded before any other file's start-up code can draw.
constinit RandomStream g_generator(0);

float SignedUnit() {
  return Random::value() * 2.0f - 1.0f;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
  g_generator.InitState(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
  return g_generator.Range(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return g_generator.Range(minInclusive, maxInclusive);
}

float Random::value() {
  return g_generator.value();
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
