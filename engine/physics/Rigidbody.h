#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

class PhysicsWorld;

// A body that the physics world moves: its object's volumes and those of its descendants
// (down to the next body) move with it and give it trigger contacts. Registers with
// PhysicsWorld::current() when attached; without a world it is never moved.
class Rigidbody final : public Component {
 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  // World units per second; a non-kinematic body moves by it each fixed step.
  glm::vec3 velocity() const { return m_velocity; }
  void SetVelocity(const glm::vec3& velocity) { m_velocity = velocity; }
  // A kinematic body moves only when code moves its transform; the velocity is kept but unused.
  bool isKinematic() const { return m_isKinematic; }
  void SetIsKinematic(bool kinematic) { m_isKinematic = kinematic; }
  // Whether the world's gravity accelerates the body (on by default).
  bool useGravity() const { return m_useGravity; }
  void SetUseGravity(bool useGravity) { m_useGravity = useGravity; }

 protected:
  void OnAttached() override;

 private:
  friend class PhysicsWorld;

  glm::vec3 m_velocity{0.0f};
  PhysicsWorld* m_world = nullptr;
  std::uint32_t m_worldIndex = 0;
  bool m_isKinematic = false;
  bool m_useGravity = true;
};

}  // namespace engine
