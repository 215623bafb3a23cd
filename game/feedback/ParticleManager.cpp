/*
 * Puts short-lived particle bursts on screen using instances borrowed from the object pool. The
 * public calls all end in Show, which takes an instance at the wanted pose, starts its particle
 * systems and books its return before handing it to the caller. The pool takes the burst back by
 * itself, so a caller may use the pointer only until the lifetime runs out. Without a pool nothing
 * is shown and the result is nullptr.
 */
#include "game/feedback/ParticleManager.h"

#include "game/feedback/ObjectPool.h"

namespace game {

void ParticleManager::InsParticle(const engine::Prefab* prefab, const glm::vec3& position,
                                  float lifetime) {
  InsParticleGo(prefab, position, lifetime);
}

engine::GameObject* ParticleManager::InsParticleGo(const engine::Prefab* prefab,
                                                   const glm::vec3& position, float lifetime) {
  // glm's quaternion constructor takes w first, so 1, 0, 0, 0 is no rotation.
  return InsParticleGo(prefab, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr, lifetime);
}

engine::GameObject* ParticleManager::InsParticleGo(const engine::Prefab* prefab,
                                                   const glm::vec3& position,
                                                   const glm::quat& rotation,
                                                   engine::Transform* parent, float lifetime) {
  return Show(prefab, position, rotation, parent, lifetime, nullptr);
}

void ParticleManager::InsTintedParticle(const engine::Prefab* prefab, const glm::vec3& position,
                                        const glm::vec4& colour, float lifetime) {
  Show(prefab, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr, lifetime, &colour);
}

engine::GameObject* ParticleManager::Show(const engine::Prefab* prefab, const glm::vec3& position,
                                          const glm::quat& rotation, engine::Transform* parent,
                                          float lifetime, const glm::vec4* tint) {
  ObjectPool* pool = ObjectPool::Instance();
  if (pool == nullptr) return nullptr;
  engine::GameObject* burst = pool->GetPooledObject(prefab, position, rotation, parent);
  if (burst == nullptr) return nullptr;
  PlayAll(*burst, tint);
  // The return is booked last: a lifetime of 0 parks the burst at once, and PlayAll would then be
  // starting systems on an inactive object.
  pool->ReturnToPool(*burst, lifetime);
  return burst;
}

void ParticleManager::PlayAll(engine::GameObject& burst, const glm::vec4* tint) {
  m_systems.clear();
  burst.GetComponentsInChildren(m_systems);
  for (engine::ParticleSystem* system : m_systems) {
    if (tint != nullptr) system->SetStartColour(*tint);
    system->Play();
  }
}

}  // namespace game
