#pragma once

#include <array>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Aabb.h"

namespace engine {

// A box in world space with its own axes: the exact shape of a box volume, turned and scaled
// with its transform.
class OrientedBox {
 public:
  OrientedBox() = default;

  // The world box of a local box (centre and full size in local units) under a transform.
  // Shear from turned, unevenly scaled parents is dropped, as lossyScale drops it.
  static OrientedBox FromLocalBox(const glm::mat4& localToWorld, const glm::vec3& localCenter,
                                  const glm::vec3& localSize);

  // The smallest world-axis box around it.
  Aabb Bounds() const { return {m_center - m_reach, m_center + m_reach}; }
  // Moves it by a world offset, or its centre to a world point.
  void Translate(const glm::vec3& offset) { m_center += offset; }
  void SetCenter(const glm::vec3& center) { m_center = center; }
  // Where a local point of a box under the transform lies in the world.
  static glm::vec3 WorldPoint(const glm::mat4& localToWorld, const glm::vec3& localPoint) {
    return glm::mat3(localToWorld) * localPoint + glm::vec3(localToWorld[3]);
  }

  // True when the two boxes share volume; boxes that only touch do not overlap.
  bool Overlaps(const OrientedBox& other) const { return OverlapsWhileMoving(other, {}); }
  // True when this box, moved in a straight line by displacement (world units) to where it is
  // now, shares volume with the other box at any moment of the move. Exact: separating axes of
  // the swept box (a box stretched along a segment) against the other box, or slabs when both
  // boxes lie along the world axes.
  bool OverlapsWhileMoving(const OrientedBox& other, const glm::vec3& displacement) const;

 private:
  // Half the length of the box's shadow on the line along direction (any length).
  float ProjectedRadius(const glm::vec3& direction) const;
  bool SeparatedAlong(const glm::vec3& direction, const OrientedBox& other, const glm::vec3& offset,
                      const glm::vec3& displacement) const;
  // The same question for two axis-aligned boxes, answered on their bounds.
  bool AlignedOverlapWhileMoving(const OrientedBox& other, const glm::vec3& displacement) const;

  glm::vec3 m_center{0.0f};
  std::array<glm::vec3, 3> m_axes{glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};
  // Half the size along each own axis.
  glm::vec3 m_halfExtents{0.0f};
  // Half the size of the bounds along the world axes.
  glm::vec3 m_reach{0.0f};
  // Every axis lies along a world axis: the box is its own bounds.
  bool m_axisAligned = true;
};

}  // namespace engine
