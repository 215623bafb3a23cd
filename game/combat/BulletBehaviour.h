#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/LevelTrack.h"

namespace game {

// A pooled bullet: coloured by the firing strand's damage, it flies straight ahead at a fixed
// speed for the player's range, and ends at its first contact with something damageable that
// is not an obstacle, which it hits, or when its flight time is used up, or once it is past the
// level's track end or its maximum flight distance, so that no range, however high, keeps
// bullets out of the pool for good. Either way it goes back to the object pool at once.
class BulletBehaviour : public engine::Behaviour {
 public:
  static constexpr float kHitParticleSeconds = 2.0f;

  // World units per second; set on the template.
  float bulletSpeed = 0.0f;
  // The farthest a flight goes from where it was fired, in world units; set on the template.
  float maxFlightDistance = 0.0f;
  // The contact volume; on only while the bullet flies. Set on the template.
  engine::Ref<engine::BoxCollider> bulletCollider;
  // The body carrying the velocity; taken at each firing.
  engine::Ref<engine::Rigidbody> bulletRb;
  // Seconds of flight left.
  float destroyTimer = 0.0f;
  // Set by a hit; stops the countdown.
  bool isHit = false;
  // What Hit is given.
  float _damage = 0.0f;
  // Draws the bullet in its tier's material; set on the template.
  engine::Ref<engine::MeshRenderer> _renderer;
  // Coloured by the tier; the first trail on the bullet or below it, found at creation.
  engine::Ref<engine::TrailRenderer> _trailRenderer;

  void Awake() override;
  // The tier is the number of the game manager's evolveDamages at or below damage (all are
  // counted); the renderer takes that tier's bullet material and the trail its colour at both
  // ends. Tables shorter than the tiers read their last entry. Allocates nothing.
  void SetBulletMaterial(float damage);
  // Starts the flight: _damage := damage, velocity := forward * bulletSpeed once, flight time
  // := BulletRange read now, volume on; the flight's distance is bounded from here by
  // maxFlightDistance and by the end of the running level's track (LevelTrack::Active).
  // Allocates nothing.
  void Fire(float damage);
  // Counts the flight time down by the frame's scaled seconds and ends the bullet when it
  // reaches 0 (within a microsecond, for the rounding of summed frame times), or when the
  // bullet is farther from where it was fired than the flight's distance bound.
  void Update() override;
  // Volume off, back to the pool at once.
  void DestroyBullet();
  // The first damageable contact not tagged "Obstacle": Hit, the "BulletHit" sound, a hit burst
  // 1 unit behind the bullet for 2 s, the Selection haptic, back to the pool.
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void ReturnToPool();
  // The lesser of maxFlightDistance and the distance to the track's end ahead, from now on.
  float FlightDistanceBound();
  bool FlewTooFar() const;

  // World position at the firing, and how far from it the flight may go.
  glm::vec3 m_firedAt{0.0f};
  float m_flightDistance = 0.0f;
};

}  // namespace game
