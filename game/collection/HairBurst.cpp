/*
 * Forwards a coloured burst to the particle manager, so callers need not check whether one exists.
 */
#include "game/collection/HairBurst.h"

#include "game/feedback/ParticleManager.h"

namespace game {

void HairBurst::Show(const glm::vec3& position, const glm::vec4& colour, float seconds) {
  if (ParticleManager* particles = ParticleManager::Instance()) {
    particles->InsTintedParticle(particles->hairEvolveParticle.get(), position, colour, seconds);
  }
}

}  // namespace game
