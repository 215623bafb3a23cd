#include "game/character/VolleyPoolSizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/character/MedusaController.h"
#include "game/combat/BulletBehaviour.h"
#include "game/combat/GateBehaviour.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/EX_GameManager.h"
#include "game/feedback/ObjectPool.h"
#include "game/feedback/ParticleManager.h"
#include "game/runner/PlayerController.h"

namespace game {

namespace {

// Over the steady count: a volley's shots bunch into whole frames, and bullets land faster
// than they are fired while the runner closes on the wall they hit.
constexpr float kBulletMargin = 1.1f;
constexpr float kHitBurstMargin = 1.5f;

// count, rounded up, within 0..most; 0 for NaN.
int AtMost(float count, int most) {
  if (!(count > 0.0f)) return 0;
  return static_cast<int>(std::min(std::ceil(count), static_cast<float>(most)));
}

}  // namespace

void VolleyPoolSizer::Awake() {
  m_medusa = gameObject().GetComponent<MedusaController>();
}

void VolleyPoolSizer::Start() {
  ObjectPool* pool = ObjectPool::Instance();
  const EX_GameManager* manager = EX_GameManager::Instance();
  const ParticleManager* particles = ParticleManager::Instance();
  if (pool == nullptr || manager == nullptr || particles == nullptr) return;
  const engine::Prefab* bullet = manager->bulletPrefab.get();
  const float bulletsPerSecond = BulletsPerSecond();
  pool->Reserve(bullet, AtMost(bulletsPerSecond * FlightSeconds(*pool, bullet) * kBulletMargin,
                               kMostBullets));
  pool->Reserve(particles->BulletHitParticle.get(),
                AtMost(bulletsPerSecond * BulletBehaviour::kHitParticleSeconds * kHitBurstMargin,
                       kMostHitBursts));
}

float VolleyPoolSizer::BulletsPerSecond() const {
  const PlayerStatManager* stats = PlayerStatManager::Instance();
  if (stats == nullptr || !m_medusa || m_medusa->_hairBehaviours.empty()) return 0.0f;
  return stats->BulletRate() * static_cast<float>(WidestShot());
}

int VolleyPoolSizer::WidestShot() const {
  const EX_GameManager* manager = EX_GameManager::Instance();
  int widest = PlayerController::BulletsPerShot(manager != nullptr && manager->player
                                                    ? manager->player->shootType
                                                    : PlayerController::ShootType::Single);
  // Gates of later stages wait inactive, so every object of the level is looked at.
  for (const auto& object : gameObject().scene().objects()) {
    if (const auto* gate = object->GetComponent<GateBehaviour>()) {
      widest = std::max(widest, PlayerController::BulletsPerShot(gate->ShotPattern()));
    }
  }
  return widest;
}

float VolleyPoolSizer::FlightSeconds(ObjectPool& pool, const engine::Prefab* bullet) {
  const PlayerStatManager* stats = PlayerStatManager::Instance();
  const ObjectPool::IdleList* parked = pool.GetObjectPool(bullet);
  if (stats == nullptr || parked == nullptr || parked->empty() || !parked->front()) return 0.0f;
  const auto* flight = parked->front()->GetComponent<BulletBehaviour>();
  if (flight == nullptr || !(flight->bulletSpeed > 0.0f)) return 0.0f;
  // Its flight time runs out, or its distance bound ends it first.
  return std::min(stats->BulletRange(), flight->maxFlightDistance / flight->bulletSpeed);
}

}  // namespace game
