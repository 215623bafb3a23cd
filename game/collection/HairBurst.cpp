#include "game/collection/HairBurst.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/feedback/ParticleManager.h"

namespace game {

void HairBurst::Show(const glm::vec3& position, const glm::vec4& colour, float seconds) {
  ParticleManager* particles = ParticleManager::Instance();
  if (particles == nullptr) return;
  engine::GameObject* burst =
      particles->InsParticleGo(particles->hairEvolveParticle.get(), position, seconds);
  if (burst == nullptr) return;
  s_systems.clear();
  burst->GetComponentsInChildren(s_systems);
  // The manager has already played the burst in its own colours: it is emitted again in ours.
  for (engine::ParticleSystem* system : s_systems) {
    system->SetStartColour(colour);
    system->Clear();
    system->Emit(system->burstCount);
  }
}

}  // namespace game
