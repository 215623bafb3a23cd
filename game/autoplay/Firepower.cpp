#include "game/autoplay/Firepower.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/character/HairBehaviour.h"
#include "game/combat/BulletTemplate.h"
#include "game/combat/PlayerStatManager.h"
#include "game/runner/PlayerController.h"

namespace game {

namespace {

// The slowest forward speed reckoned with: a runner held up by an obstacle soon runs again.
constexpr float kSlowestRun = 1.0f;

}  // namespace

void Firepower::Gather(const PlayerController& runner) {
  for (HairBehaviour* strand : runner.gameObject().GetComponentsInChildren<HairBehaviour>()) {
    m_strands.emplace_back(*strand);
  }
}

void Firepower::Read(const PlayerController& runner) {
  int shooting = 0;
  float damage = 0.0f;
  for (const auto& strand : m_strands) {
    if (!strand || !strand->_canShoot) continue;
    ++shooting;
    damage += strand->damage();
  }
  const PlayerStatManager* stats = PlayerStatManager::Instance();
  if (stats == nullptr || shooting == 0) {
    m_bulletsPerSecond = 0.0f;
    m_strength = 0.0f;
    return;
  }
  // A volley gives every strand its turn, one shot an interval; a strand that may not shoot
  // leaves its turn empty.
  const float share = static_cast<float>(shooting) / static_cast<float>(m_strands.size());
  m_bulletsPerSecond = stats->BulletRate() * share *
                       static_cast<float>(PlayerController::BulletsPerShot(runner.shootType));
  // A bullet adds its strand's damage less 1 to the player's.
  m_strength = stats->BulletDamage() + damage / static_cast<float>(shooting) - 1.0f;
  m_reach = stats->BulletRange() * BulletTemplate::kSpeed;
  const float speed = runner.playerRb ? runner.playerRb->velocity().z : runner.currentSpeed;
  m_forwardSpeed = std::max(speed, kSlowestRun);
}

float Firepower::HitsBefore(float ahead) const {
  // Bullets fired from farther than their reach fall short.
  const float window = std::min(ahead, m_reach) - kContactDepth;
  return window > 0.0f ? m_bulletsPerSecond * window / m_forwardSpeed : 0.0f;
}

}  // namespace game
