/*
 * Ties an object's lifetime to its registry slot: construction takes a handle, destruction retires
 * it.
 */
#include "engine/core/Object.h"

#include "engine/core/ObjectRegistry.h"

namespace engine {
namespace {
int g_nextInstanceId = 1;
}

Object::Object() : m_handle(ObjectRegistry::Register(this)), m_instanceId(g_nextInstanceId++) {
}

Object::~Object() {
  ObjectRegistry::Unregister(m_handle);
}

}  // namespace engine
