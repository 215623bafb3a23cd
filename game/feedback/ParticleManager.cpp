#include "game/feedback/ParticleManager.h"

#include "game/feedback/ObjectPool.h"

namespace game {

void ParticleManager::InsParticle(const engine::Prefab* prefab, const glm::vec3& position,
                                  float lifetime) {
  InsParticleGo(prefab, position, lifetime);
}

engine::GameObject* ParticleManager::InsParticleGo(const engine::Prefab* prefab,
                                                   const glm::vec3& position, float lifetime) {
  return InsParticleGo(prefab, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr, lifetime);
}

engine::GameObject* ParticleManager::InsParticleGo(const engine::Prefab* prefab,
                                                   const glm::vec3& position,
                                                   const glm::quat& rotation,
                                                   engine::Transform* parent, float lifetime) {
  ObjectPool* pool = ObjectPool::Instance();
  if (pool == nullptr) return nullptr;
  engine::GameObject* burst = pool->GetPooledObject(prefab, position, rotation, parent);
  if (burst == nullptr) return nullptr;
  PlayAll(*burst);
  pool->ReturnToPool(*burst, lifetime);
  return burst;
}

void ParticleManager::PlayAll(engine::GameObject& burst) {
  m_systems.clear();
  burst.GetComponentsInChildren(m_systems);
  for (engine::ParticleSystem* system : m_systems) system->Play();
}

}  // namespace game
