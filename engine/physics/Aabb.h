#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace engine {

// An axis-aligned box in world units: the broadphase's cheap stand-in for a volume.
struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  // The smallest box holding both; neither needs to be valid.
  Aabb Merged(const Aabb& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  Aabb Translated(const glm::vec3& offset) const { return {min + offset, max + offset}; }
  // Touching counts: the broadphase keeps such pairs for the exact test.
  bool OverlapsInXY(const Aabb& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
  }
  // Touching does not count: a body beside a floor does not stand on it.
  bool OverlapsInXZ(const Aabb& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.z < other.max.z && other.min.z < max.z;
  }
};

}  // namespace engine
