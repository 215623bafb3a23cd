#include "engine/render/Bounds.h"

#include <glm/common.hpp>

namespace engine {

Bounds Bounds::Enclosing(std::span<const glm::vec3> points) {
  if (points.empty()) return {};
  glm::vec3 low = points.front();
  glm::vec3 high = points.front();
  for (const glm::vec3& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {(low + high) * 0.5f, (high - low) * 0.5f};
}

Bounds Bounds::Transformed(const glm::mat4& transform) const {
  // Each world half size is the sum of the local half sizes projected by the absolute matrix.
  const glm::mat3 linear(transform);
  glm::vec3 worldExtents(0.0f);
  for (int column = 0; column < 3; ++column)
    worldExtents += glm::abs(linear[column]) * extents[column];
  return {glm::vec3(transform * glm::vec4(centre, 1.0f)), worldExtents};
}

}  // namespace engine
