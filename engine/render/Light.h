#pragma once

#include <cstddef>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

// A directional light (the sun): it shines along its object's forward from infinitely far.
// The first created enabled light lights the scene; ambient light is in RenderSettings.
class Light final : public Behaviour {
 public:
  Light() = default;
  ~Light() override;

  glm::vec4 colour{1.0f, 0.97f, 0.92f, 1.0f};
  // Multiplies the colour.
  float intensity = 1.0f;

  // Unit direction the light travels in world space.
  glm::vec3 direction() const;

  // The first created enabled light of the active scene (of any scene when none is active), or
  // nullptr.
  static Light* main();

 protected:
  void OnAttached() override;

 private:
  friend class RenderRegistry<Light>;
  std::size_t m_registrySlot = RenderRegistry<Light>::kNoSlot;
};

}  // namespace engine
