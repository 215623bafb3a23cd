#include "game/combat/BulletBehaviour.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "game/combat/IDamageable.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/EX_GameManager.h"
#include "game/core/RunTally.h"
#include "game/core/SceneContract.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/HapticEffects.h"
#include "game/feedback/ObjectPool.h"
#include "game/feedback/ParticleManager.h"

namespace game {

namespace {

// Slack on the end of a flight: summed float frame times fall short of the exact sum by a
// rounding, so without it 45 frames of 1/60 s would not end a 0.75 s flight.
constexpr float kFlightSlackSeconds = 1e-6f;

// How far a flight from `from` along the unit vector `direction` goes before it is past the
// course's end (track z beyond courseEnd); 0 when it starts past it, infinity when it never
// gets there. Holds for any rotation and scale of the track.
float DistanceToTrackEnd(const LevelTrack& track, const glm::vec3& from,
                         const glm::vec3& direction) {
  const engine::Transform& road = track.transform();
  const float start = road.InverseTransformPoint(from).z;
  if (start >= track.courseEnd) return 0.0f;
  // Track z gained per world unit of flight.
  const float gain = road.InverseTransformPoint(from + direction).z - start;
  if (gain <= 0.0f) return std::numeric_limits<float>::infinity();
  return (track.courseEnd - start) / gain;
}

// The table's entry for the tier; tables shorter than the tiers read their last entry.
template <class T>
const T* TierEntry(const std::vector<T>& table, std::size_t tier) {
  if (table.empty()) return nullptr;
  return &table[std::min(tier, table.size() - 1)];
}

}  // namespace

void BulletBehaviour::Awake() {
  _trailRenderer = gameObject().GetComponentInChildren<engine::TrailRenderer>(true);
}

void BulletBehaviour::SetBulletMaterial(float damage) {
  const EX_GameManager* manager = EX_GameManager::Instance();
  if (manager == nullptr) return;
  const auto tier = static_cast<std::size_t>(
      std::count_if(manager->evolveDamages.begin(), manager->evolveDamages.end(),
                    [damage](float threshold) { return threshold <= damage; }));
  if (const auto* material = TierEntry(manager->bulletMaterials, tier); material && _renderer) {
    _renderer->SetSharedMaterial(*material);
  }
  if (const glm::vec4* colour = TierEntry(manager->trailColors, tier); colour && _trailRenderer) {
    _trailRenderer->startColour = *colour;
    _trailRenderer->endColour = *colour;
  }
}

void BulletBehaviour::Fire(float damage) {
  _damage = damage;
  bulletRb = gameObject().GetComponent<engine::Rigidbody>();
  if (bulletRb) bulletRb->SetVelocity(transform().forward() * bulletSpeed);
  const PlayerStatManager* stats = PlayerStatManager::Instance();
  destroyTimer = stats != nullptr ? stats->BulletRange() : 0.0f;
  isHit = false;
  m_firedAt = transform().position();
  m_flightDistance = FlightDistanceBound();
  if (bulletCollider) bulletCollider->SetEnabled(true);
}

float BulletBehaviour::FlightDistanceBound() {
  const LevelTrack* track = LevelTrack::Active();
  if (track == nullptr) return maxFlightDistance;
  return std::min(maxFlightDistance, DistanceToTrackEnd(*track, m_firedAt, transform().forward()));
}

void BulletBehaviour::Update() {
  if (isHit) return;
  destroyTimer -= engine::Time::deltaTime();
  if (destroyTimer <= kFlightSlackSeconds || FlewTooFar()) DestroyBullet();
}

bool BulletBehaviour::FlewTooFar() const {
  const glm::vec3 flown = transform().position() - m_firedAt;
  return glm::dot(flown, flown) >= m_flightDistance * m_flightDistance;
}

void BulletBehaviour::DestroyBullet() {
  if (bulletCollider) bulletCollider->SetEnabled(false);
  ReturnToPool();
}

void BulletBehaviour::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& thing = other.gameObject();
  if (thing.CompareTag(Tags::kObstacle)) return;
  auto* target = thing.GetComponent<IDamageable>();
  if (target == nullptr) return;
  isHit = true;
  if (bulletCollider) bulletCollider->SetEnabled(false);
  target->Hit(_damage);
  RunTally::Add(RunTally::Event::BulletHit);
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(Sounds::kBulletHit);
  if (ParticleManager* particles = ParticleManager::Instance()) {
    particles->InsParticle(particles->BulletHitParticle.get(),
                           transform().position() - glm::vec3(0.0f, 0.0f, 1.0f),
                           kHitParticleSeconds);
  }
  engine::Haptics::Play(HapticEffects::kBulletHit);
  ReturnToPool();
}

void BulletBehaviour::ReturnToPool() {
  if (ObjectPool* pool = ObjectPool::Instance()) pool->ReturnPooledObject(gameObject());
}

}  // namespace game
