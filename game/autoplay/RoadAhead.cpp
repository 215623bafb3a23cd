#include "game/autoplay/RoadAhead.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/combat/GateBehaviour.h"
#include "game/combat/Obstacles.h"
#include "game/core/SceneContract.h"

namespace game {

namespace {

// A shot pattern beats any stat a gate can give; three shots beat two.
constexpr float kDoubleWorth = 1e6f;
constexpr float kTripleWorth = 2e6f;
// How far behind the runner an obstacle still counts: she is not past it yet.
constexpr float kObstacleBehind = 1.0f;
constexpr float kUnreachable = std::numeric_limits<float>::infinity();

}  // namespace

void RoadAhead::Gather(const engine::Scene& scene) {
  for (GateBehaviour* gate : scene.FindObjectsOfType<GateBehaviour>()) m_gates.emplace_back(*gate);
  for (Obstacles* obstacle : scene.FindObjectsOfType<Obstacles>()) {
    if (auto* volume = obstacle->gameObject().GetComponent<engine::Collider>()) {
      m_obstacles.emplace_back(*volume);
    }
  }
  for (const auto& object : scene.objects()) {
    if (!object->CompareTag(Tags::kFinMoney)) continue;
    if (auto* volume = object->GetComponent<engine::Collider>()) m_money.emplace_back(*volume);
  }
  m_gathered = true;
}

float RoadAhead::Worth(const GateBehaviour& gate) {
  if (gate.isLockedGate && gate.LockedGateValue() > 0.0f) return 0.0f;
  switch (gate._gateType) {
    case GateTypes::Double:
      return kDoubleWorth;
    case GateTypes::Triple:
      return kTripleWorth;
    default:
      return gate.GateValue();
  }
}

std::optional<float> RoadAhead::Lane(const glm::vec3& runner, float preferredX,
                                     float halfWidth) const {
  std::optional<float> gate = GateLane(runner);
  if (!gate) gate = MoneyLane(runner);
  const float wanted = gate.value_or(preferredX);
  if (const std::optional<float> around = AroundObstacles(runner, wanted, halfWidth)) {
    return around;
  }
  return gate;
}

std::optional<float> RoadAhead::GateLane(const glm::vec3& runner) const {
  float nearest = kUnreachable;
  for (const auto& gate : m_gates) {
    if (!gate || gate->closed()) continue;
    const float ahead = gate->transform().position().z - runner.z;
    if (ahead > 0.0f && ahead <= kGateSight && ahead < nearest) nearest = ahead;
  }
  if (nearest == kUnreachable) return std::nullopt;
  const GateBehaviour* best = nullptr;
  for (const auto& gate : m_gates) {
    if (!gate || gate->closed()) continue;
    const float ahead = gate->transform().position().z - runner.z;
    if (std::abs(ahead - nearest) > kPairDepth) continue;
    if (best == nullptr || Worth(*gate) > Worth(*best)) best = gate.Get();
  }
  return best->transform().position().x;
}

std::optional<float> RoadAhead::MoneyLane(const glm::vec3& runner) const {
  std::optional<glm::vec3> nearest;
  for (const auto& volume : m_money) {
    // Money still held by its wall is not the runner's yet.
    if (!volume || !volume->takesPart() || volume->transform().parent() != nullptr) continue;
    const glm::vec3 at = volume->transform().position();
    const float ahead = at.z - runner.z;
    if (ahead <= 0.0f || ahead > kGateSight) continue;
    if (!nearest || at.z < nearest->z) nearest = at;
  }
  if (!nearest) return std::nullopt;
  return nearest->x;
}

bool RoadAhead::Blocked(const glm::vec3& runner, float x) const {
  const float reach = kRunnerHalfWidth + kClearance;
  for (const auto& volume : m_obstacles) {
    if (!volume || !volume->takesPart()) continue;
    const engine::Aabb box = volume->worldBox().Bounds();
    if (box.max.z < runner.z - kObstacleBehind || box.min.z > runner.z + kObstacleSight) continue;
    if (x + reach > box.min.x && x - reach < box.max.x) return true;
  }
  return false;
}

std::optional<float> RoadAhead::AroundObstacles(const glm::vec3& runner, float wanted,
                                                float halfWidth) const {
  if (!Blocked(runner, wanted)) return std::nullopt;
  // The free places lie just beside an obstacle in the way, or along a kerb.
  const float reach = kRunnerHalfWidth + kClearance + 0.05f;
  const float kerb = std::max(halfWidth - kRunnerHalfWidth, 0.0f);
  std::optional<float> best;
  float bestCost = kUnreachable;
  const auto consider = [&](float x) {
    x = std::clamp(x, -kerb, kerb);
    const float cost = std::abs(x - runner.x) + std::abs(x - wanted);
    if (cost < bestCost && !Blocked(runner, x)) {
      best = x;
      bestCost = cost;
    }
  };
  consider(-kerb);
  consider(kerb);
  for (const auto& volume : m_obstacles) {
    if (!volume || !volume->takesPart()) continue;
    const engine::Aabb box = volume->worldBox().Bounds();
    consider(box.min.x - reach);
    consider(box.max.x + reach);
  }
  return best;
}

}  // namespace game
