#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The six planes of a view volume, for skipping what the camera cannot see.
class Frustum {
 public:
  // From an OpenGL projection * view matrix (clip depth -1..1).
  explicit Frustum(const glm::mat4& viewProjection);
  // False only when the sphere lies wholly outside some plane.
  bool Intersects(const glm::vec3& centre, float radius) const;

 private:
  std::array<glm::vec4, 6> m_planes;  // xyz inward normal (unit), w distance
};

}  // namespace engine
