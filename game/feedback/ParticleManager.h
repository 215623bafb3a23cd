#pragma once

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Singleton.h"

namespace game {

// Shows a pooled particle burst at a place for a fixed time. Every template here is also a row
// of the object pool, which owns the bursts.
class ParticleManager : public Singleton<ParticleManager> {
 public:
  using Template = std::shared_ptr<const engine::Prefab>;

  // The player runs into an obstacle or a finish wall.
  Template ObstacleHitParticle;
  // Where a bullet hits.
  Template BulletHitParticle;
  // The player picks up money on the finish road.
  Template FinMoneyCollectParticle;
  // A collectable hair piece evolves or is placed (tinted by the caller).
  Template hairEvolveParticle;
  // The character's dress changes (parented to the character).
  Template dressEvolveParticle;
  // The dress upgrade is bought (parented to the player).
  Template dressButtonPressParticle;
  // Held for the screens; no burst shows it.
  Template starExplosionParticle;
  // An experience particle reaches its screen element (parented to it).
  Template uiParticle;

  // A burst at the world position with no rotation at the scene root, parked again after
  // lifetime seconds of scaled time (at once for <= 0, and for NaN or infinity, which the pool
  // warns of). Nothing for a template the pool lacks.
  void InsParticle(const engine::Prefab* prefab, const glm::vec3& position, float lifetime);
  // The same, returning the burst so the caller can tint or move it during its lifetime;
  // nullptr for a template the pool lacks. The pool takes it back whatever the caller does
  // (with a lifetime <= 0 it is parked already).
  engine::GameObject* InsParticleGo(const engine::Prefab* prefab, const glm::vec3& position,
                                    float lifetime);
  // InsParticle with every particle of the burst starting in colour (the start colour stays
  // on the pooled burst until it is tinted again).
  void InsTintedParticle(const engine::Prefab* prefab, const glm::vec3& position,
                         const glm::vec4& colour, float lifetime);
  // The same at a world pose under parent (nullptr: the scene root).
  engine::GameObject* InsParticleGo(const engine::Prefab* prefab, const glm::vec3& position,
                                    const glm::quat& rotation, engine::Transform* parent,
                                    float lifetime);

 private:
  // Starts every particle system of the burst, the root's and its children's, in tint when
  // given.
  void PlayAll(engine::GameObject& burst, const glm::vec4* tint = nullptr);
  // The pooled burst at the pose, played, and given back after lifetime; nullptr when the pool
  // lacks it.
  engine::GameObject* Show(const engine::Prefab* prefab, const glm::vec3& position,
                           const glm::quat& rotation, engine::Transform* parent, float lifetime,
                           const glm::vec4* tint);

  // Kept between bursts so that finding the systems allocates nothing.
  std::vector<engine::ParticleSystem*> m_systems;
};

}  // namespace game
