#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/TriggerReceivers.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A volume of a game object. A pair of volumes makes trigger contacts when at least one of
// them is a trigger and at least one belongs to a body (see PhysicsWorld for the rules).
// Registers with PhysicsWorld::current() when attached; without a world it takes no part.
class Collider : public Component {
 public:
  ~Collider() override;

  // A volume switched off leaves its contacts without an exit; switched on again inside
  // another volume it gets a new enter on the next step.
  bool enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Triggers report contacts; solid volumes also carry resting bodies.
  bool isTrigger() const { return m_isTrigger; }
  void SetIsTrigger(bool isTrigger) { m_isTrigger = isTrigger; }
  // The layer of the volume's object (0..31).
  int layer() const;
  // The nearest body on this object or an ancestor, or nullptr; a body being destroyed counts
  // as none.
  Rigidbody* attachedRigidbody() const;

  // Switched on, on an object active in the hierarchy, and not being destroyed.
  bool takesPart() const;
  // The volume's shape in world space now.
  virtual OrientedBox worldBox() const = 0;

 protected:
  Collider() = default;
  void OnAttached() override;

 private:
  friend class PhysicsWorld;

  PhysicsWorld* m_world = nullptr;
  std::uint32_t m_slot = 0;
  // Grows at each switch-off, so contacts made before it are known to be over.
  std::uint32_t m_switchOffs = 0;
  // Who hears this volume's contacts: its object, and its body's object when that is another.
  TriggerReceivers m_objectReceivers;
  TriggerReceivers m_bodyReceivers;
  bool m_enabled = true;
  bool m_isTrigger = false;
};

}  // namespace engine
