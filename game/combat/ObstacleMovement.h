#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace game {

// Moves its object in the physics step: an idle swing all the time, in step with the game
// clock, and a hit movement once Hit is called, which pushes the object along its own forward
// axis for a distance while it swings sideways. Positions are world positions.
class ObstacleMovement : public engine::Behaviour {
 public:
  // Set by Hit: starts the hit movement and freezes the idle swing's z. Never cleared.
  bool isHit = false;
  // The object swings all the time between its start position and start position + target
  // (x and z; y is not used), taking targetTime seconds each way. A zero target or a
  // targetTime of 0 or below means no swing.
  bool hasIdleMovement = false;
  glm::vec3 target{0.0f};
  float targetTime = 0.0f;
  // startPosition + target, before the first frame.
  glm::vec3 startTarget{0.0f};
  // Once hit, the object swings sideways by movementDir.x, taking movementTimeX seconds each
  // way (none when movementTimeX is 0 or below), and travels movementDir.z units along its own
  // forward axis (backwards when negative) at movementSpeedZ units per second.
  bool hasHitMovement = false;
  float movementTimeX = 0.0f;
  float movementSpeedZ = 0.0f;
  glm::vec3 movementDir{0.0f};
  // Once the distance is travelled, the idle swing stops too.
  bool stopAllMovementOnDistanceComplete = false;
  // The hit movement's distance has been travelled: it is over for good.
  bool isDistanceComplete = false;
  // World position before the first frame.
  glm::vec3 startPosition{0.0f};
  // While set, nothing moves.
  bool isTaked = false;
  // Seconds of hit movement so far; drives its sideways swing.
  float timer = 0.0f;
  // startPosition + movementDir, before the first frame.
  glm::vec3 hitTarget{0.0f};

  // The triangle wave of the swings: rises from 0 to 1 over halfPeriod seconds of t, falls back
  // over the next halfPeriod, and repeats. halfPeriod above 0.
  static float SwingFactor(float t, float halfPeriod);

  // Starts the hit movement, when the object has one; a second call changes nothing.
  void Hit();

  void Start() override;
  void FixedUpdate() override;

 private:
  bool SwingsIdle() const;
  void IdleSwing();
  void HitMovement();
  // Whether the object has travelled movementDir.z along its own direction of travel since its
  // start, so an object turned any way stops as an unturned one does.
  bool TravelledTheDistance() const;
  float TravelSign() const { return movementDir.z > 0.0f ? 1.0f : -1.0f; }
};

}  // namespace game
