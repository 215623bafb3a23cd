#include "game/combat/ObstacleMovement.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

// Below this squared length an idle target counts as no target.
constexpr float kNoTargetSquared = 1e-10f;

}  // namespace

float ObstacleMovement::SwingFactor(float t, float halfPeriod) {
  const float period = 2.0f * halfPeriod;
  const float r = engine::Mathf::Clamp(t - period * std::floor(t / period), 0.0f, period);
  return engine::Mathf::Clamp01((halfPeriod - std::abs(r - halfPeriod)) / halfPeriod);
}

void ObstacleMovement::Hit() {
  isHit = true;
}

void ObstacleMovement::Start() {
  startPosition = transform().position();
  startTarget = startPosition + target;
  hitTarget = startPosition + movementDir;
}

void ObstacleMovement::FixedUpdate() {
  if (isTaked) return;
  if (SwingsIdle()) IdleSwing();
  if (isHit && hasHitMovement) HitMovement();
}

bool ObstacleMovement::SwingsIdle() const {
  return hasIdleMovement && glm::dot(target, target) >= kNoTargetSquared && targetTime > 0.0f;
}

void ObstacleMovement::IdleSwing() {
  if (isDistanceComplete && stopAllMovementOnDistanceComplete) return;
  // The game clock, not a clock of the object's own: every swing of one half-period keeps in
  // step with every other.
  const float k = SwingFactor(engine::Time::time(), targetTime);
  const glm::vec3 now = transform().position();
  const float z = isHit ? now.z : startPosition.z + (startTarget.z - startPosition.z) * k;
  transform().SetPosition({startPosition.x + (startTarget.x - startPosition.x) * k, now.y, z});
}

void ObstacleMovement::HitMovement() {
  if (isDistanceComplete) return;
  if (TravelledTheDistance()) {
    isDistanceComplete = true;
    return;
  }
  const float step = engine::Time::fixedDeltaTime();
  if (movementDir.z != 0.0f) {
    transform().Translate(transform().forward() * (step * movementSpeedZ * TravelSign()));
  }
  // A swing of no length of time would divide by zero; such an object travels without it.
  if (movementDir.x != 0.0f && movementTimeX > 0.0f) {
    timer += step;
    const glm::vec3 now = transform().position();
    const float k = SwingFactor(timer, movementTimeX);
    transform().SetPosition({startPosition.x + (hitTarget.x - startPosition.x) * k, now.y, now.z});
  }
}

bool ObstacleMovement::TravelledTheDistance() const {
  if (movementDir.z == 0.0f) return false;
  const float travelled =
      glm::dot(transform().position() - startPosition, transform().forward() * TravelSign());
  return travelled > std::abs(movementDir.z);
}

}  // namespace game
