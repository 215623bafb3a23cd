/*
 * Keeps lights in a registry from attachment to destruction. The main light is looked up there at
 * every call, so disabling a light or changing the active scene takes effect at once.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

void Light::OnAttached() {
  RenderRegistry<Light>::Add(*this);
}

Light::~Light() {
  RenderRegistry<Light>::Remove(*this);
}

glm::vec3 Light::direction() const {
  return transform().forward();
}

Light* Light::main() {
  const Scene* scene = SceneManager::activeScene();
  return RenderRegistry<Light>::Earliest([scene](const Light& light) {
    return light.isActiveAndEnabled() && (scene == nullptr || &light.gameObject().scene() == scene);
  });
}

}  // namespace engine
