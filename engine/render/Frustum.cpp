#include "engine/render/Frustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

Frustum::Frustum(const glm::mat4& viewProjection) {
  // Each plane is the fourth row plus or minus another row of the matrix (Gribb and Hartmann).
  const glm::mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    m_planes[2 * axis] = rows[3] + rows[axis];
    m_planes[2 * axis + 1] = rows[3] - rows[axis];
  }
  for (glm::vec4& plane : m_planes) plane /= glm::length(glm::vec3(plane));
}

bool Frustum::Intersects(const glm::vec3& centre, float radius) const {
  for (const glm::vec4& plane : m_planes) {
    if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
  }
  return true;
}

}  // namespace engine
