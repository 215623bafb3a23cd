#include "engine/physics/OrientedBox.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {
namespace {

// Cross products of nearly parallel directions carry only rounding noise; the face axes
// already cover those cases, so such axes are skipped (below about 1e-4 radians apart) or
// widened until they cannot separate.
constexpr float kParallelSine2 = 1e-8f;
constexpr float kParallelSlack = 1e-6f;

}  // namespace

OrientedBox OrientedBox::FromLocalBox(const glm::mat4& localToWorld, const glm::vec3& localCenter,
                                      const glm::vec3& localSize) {
  OrientedBox box;
  box.m_center = WorldPoint(localToWorld, localCenter);
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 column(localToWorld[i]);
    const float length = glm::length(column);
    // A zero scale flattens the box; its axis keeps the world direction so the box stays valid.
    if (length > 0.0f) box.m_axes[i] = column / length;
    box.m_halfExtents[i] = 0.5f * std::abs(localSize[i]) * length;
    const glm::vec3& axis = box.m_axes[i];
    box.m_reach += glm::abs(axis) * box.m_halfExtents[i];
    const int zeros = (axis.x == 0.0f) + (axis.y == 0.0f) + (axis.z == 0.0f);
    box.m_axisAligned = box.m_axisAligned && zeros == 2;
  }
  return box;
}

float OrientedBox::ProjectedRadius(const glm::vec3& direction) const {
  return m_halfExtents.x * std::abs(glm::dot(m_axes[0], direction)) +
         m_halfExtents.y * std::abs(glm::dot(m_axes[1], direction)) +
         m_halfExtents.z * std::abs(glm::dot(m_axes[2], direction));
}

// The swept box's shadow is this box's shadow stretched by the displacement's shadow, centred
// half-way along the move; offset runs from that centre to the other box's centre.
bool OrientedBox::SeparatedAlong(const glm::vec3& direction, const OrientedBox& other,
                                 const glm::vec3& offset, const glm::vec3& displacement) const {
  const float reach = ProjectedRadius(direction) + other.ProjectedRadius(direction) +
                      0.5f * std::abs(glm::dot(displacement, direction));
  return std::abs(glm::dot(offset, direction)) >= reach;
}

// Face and edge axes in this box's frame, where the other box's axes are the columns of r
// (the classic separating-axis test of two boxes, each shadow stretched by the move's).
bool OrientedBox::OverlapsWhileMoving(const OrientedBox& other,
                                      const glm::vec3& displacement) const {
  if (m_axisAligned && other.m_axisAligned) return AlignedOverlapWhileMoving(other, displacement);
  const glm::vec3 offset = other.m_center - (m_center - 0.5f * displacement);
  const glm::vec3& ha = m_halfExtents;
  const glm::vec3& hb = other.m_halfExtents;
  float r[3][3] = {};
  float absR[3][3] = {};
  glm::vec3 t(0.0f);
  glm::vec3 move(0.0f);
  for (int i = 0; i < 3; ++i) {
    t[i] = glm::dot(offset, m_axes[i]);
    move[i] = glm::dot(displacement, m_axes[i]);
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(m_axes[i], other.m_axes[j]);
      absR[i][j] = std::abs(r[i][j]);
    }
  }
  const auto apart = [](float along, float reach, float moved) {
    return std::abs(along) >= reach + 0.5f * std::abs(moved);
  };
  for (int i = 0; i < 3; ++i) {
    const float reach = ha[i] + hb.x * absR[i][0] + hb.y * absR[i][1] + hb.z * absR[i][2];
    if (apart(t[i], reach, move[i])) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float reach = ha.x * absR[0][j] + ha.y * absR[1][j] + ha.z * absR[2][j] + hb[j];
    const float along = t.x * r[0][j] + t.y * r[1][j] + t.z * r[2][j];
    if (apart(along, reach, move.x * r[0][j] + move.y * r[1][j] + move.z * r[2][j])) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      // Nearly parallel edges give an axis of rounding noise: widen it so it never separates.
      const float reach =
          ha[i1] * (absR[i2][j] + kParallelSlack) + ha[i2] * (absR[i1][j] + kParallelSlack) +
          hb[j1] * (absR[i][j2] + kParallelSlack) + hb[j2] * (absR[i][j1] + kParallelSlack);
      const float along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (apart(along, reach, move[i2] * r[i1][j] - move[i1] * r[i2][j])) return false;
    }
  }
  const float moved2 = glm::dot(displacement, displacement);
  if (moved2 == 0.0f) return true;
  // The sides of the swept box run along the displacement.
  for (int i = 0; i < 3; ++i) {
    for (const glm::vec3& axis : {m_axes[i], other.m_axes[i]}) {
      const glm::vec3 direction = glm::cross(displacement, axis);
      if (glm::dot(direction, direction) <= kParallelSine2 * moved2) continue;
      if (SeparatedAlong(direction, other, offset, displacement)) return false;
    }
  }
  return true;
}

// The centre's path against the other box grown by this one's reach: the times at which the
// path is strictly inside each slab, intersected over the three axes and the move [0, 1].
bool OrientedBox::AlignedOverlapWhileMoving(const OrientedBox& other,
                                            const glm::vec3& displacement) const {
  const Aabb target = other.Bounds();
  const glm::vec3 start = m_center - displacement;
  float enter = 0.0f;
  float leave = 1.0f;
  for (int k = 0; k < 3; ++k) {
    const float low = target.min[k] - m_reach[k] - start[k];
    const float high = target.max[k] + m_reach[k] - start[k];
    if (displacement[k] == 0.0f) {
      if (low >= 0.0f || high <= 0.0f) return false;
      continue;
    }
    const float t0 = low / displacement[k];
    const float t1 = high / displacement[k];
    enter = std::max(enter, std::min(t0, t1));
    leave = std::min(leave, std::max(t0, t1));
    if (enter >= leave) return false;
  }
  return true;
}

}  // namespace engine
