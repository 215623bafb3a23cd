/*
 * Registers the body with the current world on attachment and unregisters it in the destructor
 * while m_world is set.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::OnAttached() {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->Register(*this);
}

Rigidbody::~Rigidbody() {
  if (m_world != nullptr) m_world->Unregister(*this);
}

}  // namespace engine
