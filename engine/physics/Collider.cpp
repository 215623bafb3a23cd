/*
 * Ties a volume to the current physics world until either is destroyed, and reads its layer, body
 * and activity from the live object tree.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::OnAttached() {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->Register(*this);
}

Collider::~Collider() {
  if (m_world != nullptr) m_world->Unregister(*this);
}

void Collider::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  // An off-and-on between two steps leaves m_enabled unchanged, but the count still tells that the
  // old contacts are over.
  if (!enabled) ++m_switchOffs;
}

int Collider::layer() const {
  return gameObject().layer();
}

Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* link = &transform(); link != nullptr; link = link->parent()) {
    for (const auto& component : link->gameObject().components()) {
      auto* body = dynamic_cast<Rigidbody*>(component.get());
      // A body being destroyed is passed over, so one further up can take its place.
      if (body != nullptr && !body->destroyRequested()) return body;
    }
  }
  return nullptr;
}

bool Collider::takesPart() const {
  return m_enabled && gameObject().activeInHierarchy() && !destroyRequested();
}

}  // namespace engine
