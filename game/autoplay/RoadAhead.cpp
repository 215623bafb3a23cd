#include "game/autoplay/RoadAhead.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/autoplay/Firepower.h"
#include "game/collection/CollectableHair.h"
#include "game/collection/CollectalbeMessyHair.h"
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
// The share of the bullets fired at a gate the bot counts on: some miss while it moves into
// line, and some go to the sway of the strands.
constexpr float kSureShare = 0.8f;
// A stamina bar grows by this share of itself at every full bar.
constexpr float kStaminaGrowth = 0.5f;

// Full bars that strength fills in a stamina bar of capacity first, each bar larger than the
// last: together n bars take first * ((1 + g)^n - 1) / g.
float FullStaminaBars(float first, float strength) {
  if (first <= 0.0f || strength <= 0.0f) return 0.0f;
  return std::floor(std::log1p(kStaminaGrowth * strength / first) / std::log1p(kStaminaGrowth));
}

// The value an open gate will have after hits bullets of strength.
float ValueAfterHits(const GateBehaviour& gate, float hits, float strength) {
  if (gate.isStaminaGate) {
    return gate.GateValue() + FullStaminaBars(gate.staminaGateMaxValue, hits * strength);
  }
  return gate.GateValue() + hits * (gate.isLimitedGate ? gate.LimitValue : strength);
}

}  // namespace

void RoadAhead::Gather(const engine::Scene& scene) {
  for (GateBehaviour* gate : scene.FindObjectsOfType<GateBehaviour>()) m_gates.emplace_back(*gate);
  for (CollectableHair* machine : scene.FindObjectsOfType<CollectableHair>()) {
    if (auto* volume = machine->gameObject().GetComponent<engine::Collider>()) {
      m_machines.emplace_back(*volume);
    }
  }
  for (CollectalbeMessyHair* messy : scene.FindObjectsOfType<CollectalbeMessyHair>()) {
    m_messyHair.emplace_back(*messy);
  }
  for (Obstacles* obstacle : scene.FindObjectsOfType<Obstacles>()) {
    if (auto* volume = obstacle->gameObject().GetComponent<engine::Collider>()) {
      m_obstacles.push_back({.volume = *volume});
    }
  }
  for (const auto& object : scene.objects()) {
    if (!object->CompareTag(Tags::kFinMoney)) continue;
    if (auto* volume = object->GetComponent<engine::Collider>()) m_money.emplace_back(*volume);
  }
  m_gathered = true;
}

float RoadAhead::Worth(const GateBehaviour& gate, float hits, float strength) {
  float left = std::floor(kSureShare * hits);
  if (gate.isLockedGate && gate.LockedGateValue() > 0.0f) {
    // A locked gate gives nothing: it is worth its value only if its lock gives way in time.
    const float toOpen =
        strength > 0.0f ? std::ceil(gate.LockedGateValue() / strength) : kUnreachable;
    if (toOpen > left) return 0.0f;
    left -= toOpen;
  }
  switch (gate._gateType) {
    case GateTypes::Double:
      return kDoubleWorth;
    case GateTypes::Triple:
      return kTripleWorth;
    default:
      return ValueAfterHits(gate, left, strength);
  }
}

std::optional<float> RoadAhead::Lane(const glm::vec3& runner, float preferredX, float halfWidth,
                                     const Firepower& fire) const {
  // The nearer of the next gate pair and the next target decides; then the money.
  std::optional<Aim> aim = GateLane(runner, fire);
  if (const std::optional<Aim> target = TargetLane(runner)) {
    if (!aim || target->ahead < aim->ahead) aim = target;
  }
  std::optional<float> lane = aim ? std::optional<float>(aim->x) : MoneyLane(runner);
  const float wanted = lane.value_or(preferredX);
  if (const std::optional<float> around = AroundObstacles(runner, wanted, halfWidth)) {
    return around;
  }
  return lane;
}

std::optional<RoadAhead::Aim> RoadAhead::GateLane(const glm::vec3& runner,
                                                  const Firepower& fire) const {
  float nearest = kUnreachable;
  for (const auto& gate : m_gates) {
    if (!gate || gate->closed()) continue;
    const float ahead = gate->transform().position().z - runner.z;
    if (ahead > 0.0f && ahead <= kGateSight && ahead < nearest) nearest = ahead;
  }
  if (nearest == kUnreachable) return std::nullopt;
  const GateBehaviour* best = nullptr;
  float bestWorth = 0.0f;
  for (const auto& gate : m_gates) {
    if (!gate || gate->closed()) continue;
    const float ahead = gate->transform().position().z - runner.z;
    if (std::abs(ahead - nearest) > kPairDepth) continue;
    const float worth = Worth(*gate, fire.HitsBefore(ahead), fire.strength());
    if (best == nullptr || worth > bestWorth) {
      best = gate.Get();
      bestWorth = worth;
    }
  }
  return Aim{best->transform().position().x, nearest};
}

std::optional<RoadAhead::Aim> RoadAhead::TargetLane(const glm::vec3& runner) const {
  std::optional<Aim> nearest;
  const auto consider = [&](const glm::vec3& at) {
    const float ahead = at.z - runner.z;
    if (ahead <= 0.0f || ahead > kTargetSight) return;
    if (!nearest || ahead < nearest->ahead) nearest = Aim{at.x, ahead};
  };
  for (const auto& volume : m_machines) {
    if (volume && volume->takesPart()) consider(volume->transform().position());
  }
  for (const auto& messy : m_messyHair) {
    // Combed out it gives nothing more, and it sinks.
    if (messy && !messy->_completed) consider(messy->transform().position());
  }
  return nearest;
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

void RoadAhead::Watch(const glm::vec3& runner, float forwardSpeed, float dt) {
  for (Watched& obstacle : m_obstacles) {
    obstacle.ahead = false;
    if (!obstacle.volume || !obstacle.volume->takesPart()) {
      obstacle.seen = false;
      continue;
    }
    const engine::Aabb box = obstacle.volume->worldBox().Bounds();
    const glm::vec3 centre = (box.min + box.max) * 0.5f;
    const float sideways =
        obstacle.seen && dt > 0.0f ? (centre.x - obstacle.lastCentre.x) / dt : 0.0f;
    obstacle.lastCentre = centre;
    obstacle.seen = true;
    if (box.max.z < runner.z - kObstacleBehind || box.min.z > runner.z + kObstacleSight) continue;
    // Where it will be when she gets there, and everything between.
    const float lead =
        std::clamp((box.min.z - runner.z) / std::max(forwardSpeed, 1.0f), 0.0f, kMostLeadSeconds);
    const float drift = sideways * lead;
    obstacle.ahead = true;
    obstacle.minX = box.min.x + std::min(drift, 0.0f);
    obstacle.maxX = box.max.x + std::max(drift, 0.0f);
  }
}

bool RoadAhead::Blocked(float x) const {
  const float reach = kRunnerHalfWidth + kClearance;
  for (const Watched& obstacle : m_obstacles) {
    if (obstacle.ahead && x + reach > obstacle.minX && x - reach < obstacle.maxX) return true;
  }
  return false;
}

std::optional<float> RoadAhead::AroundObstacles(const glm::vec3& runner, float wanted,
                                                float halfWidth) const {
  if (!Blocked(wanted)) return std::nullopt;
  // The free places lie just beside an obstacle in the way, or along a kerb.
  const float reach = kRunnerHalfWidth + kClearance + 0.05f;
  const float kerb = std::max(halfWidth - kRunnerHalfWidth, 0.0f);
  std::optional<float> best;
  float bestCost = kUnreachable;
  const auto consider = [&](float x) {
    x = std::clamp(x, -kerb, kerb);
    const float cost = std::abs(x - runner.x) + std::abs(x - wanted);
    if (cost < bestCost && !Blocked(x)) {
      best = x;
      bestCost = cost;
    }
  };
  consider(-kerb);
  consider(kerb);
  for (const Watched& obstacle : m_obstacles) {
    if (!obstacle.ahead) continue;
    consider(obstacle.minX - reach);
    consider(obstacle.maxX + reach);
  }
  return best;
}

}  // namespace game
