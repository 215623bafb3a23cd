/*
 * Forwards to the owning game object, which must already be attached.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const {
  return m_gameObject->transform();
}

}  // namespace engine
