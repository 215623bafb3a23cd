#pragma once

#include <span>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

// An axis-aligned box given by its centre and half size, in the space of whoever holds it.
struct Bounds {
  glm::vec3 centre{0.0f};
  glm::vec3 extents{0.0f};  // half the size along each axis

  glm::vec3 min() const { return centre - extents; }
  glm::vec3 max() const { return centre + extents; }

  // The smallest box holding every point; an empty box at the origin for no points.
  static Bounds Enclosing(std::span<const glm::vec3> points);
  // The smallest axis-aligned box holding this box after the transform (rotation, scale and
  // translation of the matrix).
  Bounds Transformed(const glm::mat4& transform) const;
};

}  // namespace engine
