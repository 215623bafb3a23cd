#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace game {

// The sparkle of a hair piece that evolves or takes its catalogue place: ParticleManager's
// hairEvolveParticle burst, every particle in the piece's colour.
class HairBurst {
 public:
  // A burst at the world position for the seconds, in colour. Nothing without the particle
  // manager or its burst. Allocates nothing.
  static void Show(const glm::vec3& position, const glm::vec4& colour, float seconds);
};

}  // namespace game
