#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A box volume: centre and size in the object's local units; its world box follows the
// transform's position, rotation and scale.
class BoxCollider final : public Collider {
 public:
  BoxCollider() = default;

  // Local units, relative to the transform's origin.
  glm::vec3 center() const { return m_center; }
  void SetCenter(const glm::vec3& center) { m_center = center; }
  // Full edge lengths in local units (default 1, 1, 1).
  glm::vec3 size() const { return m_size; }
  void SetSize(const glm::vec3& size) { m_size = size; }

  OrientedBox worldBox() const override;

 private:
  glm::vec3 m_center{0.0f};
  glm::vec3 m_size{1.0f};
  // The last world box and what it was made from: a box that has only moved keeps its axes
  // and extents, which saves their square roots for every moving volume each step.
  mutable OrientedBox m_lastBox;
  mutable glm::mat3 m_lastLinear{0.0f};
  mutable glm::vec3 m_lastCenter{0.0f};
  mutable glm::vec3 m_lastSize{0.0f};
};

}  // namespace engine
