#include "game/combat/Obstacles.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_TimeManager.h"
#include "game/core/RunTally.h"
#include "game/core/SceneContract.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/HapticEffects.h"
#include "game/feedback/ParticleManager.h"
#include "game/runner/EX_CameraManager.h"
#include "game/runner/PlayerController.h"

namespace game {

namespace {

// The camera shake of a knock back: seconds, strength in units, swings a second, randomness
// in degrees.
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeStrength = 0.2f;
constexpr int kShakeVibrato = 40;
constexpr int kShakeRandomness = 90;

}  // namespace

void Obstacles::Interact() {
  const EX_GameManager* manager = EX_GameManager::Instance();
  if (manager != nullptr && manager->player) KnockBack(*manager->player);
  HapticEffects::Play(HapticEffects::kImpact);
  // The thud of running into a finish wall: a knock back should be heard as well as felt.
  if (AudioManager* sounds = AudioManager::Instance()) sounds->Play(Sounds::kHit);
  if (EX_CameraManager* camera = EX_CameraManager::Instance()) {
    camera->CamShake(kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness);
  }
  RunTally::Add(RunTally::Event::ObstacleHit);
  if (DestroyOnHit) Count();
}

void Obstacles::KnockBack(PlayerController& runner) const {
  runner.ObstacleHit = true;
  runner.currentSpeed = kKnockBackSpeed;
  if (ParticleManager* particles = ParticleManager::Instance()) {
    const glm::vec3 character = runner.transform().position();
    const float between = (character.z + transform().position().z) / 2.0f;
    particles->InsParticle(particles->ObstacleHitParticle.get(), {character.x, kBurstY, between},
                           kBurstSeconds);
  }
}

void Obstacles::Count() {
  auto* volume = gameObject().GetComponent<engine::BoxCollider>();
  if (volume != nullptr) volume->SetEnabled(false);
  ++hitCounter;
  if (hitCounter == ObstacleHealth) {
    engine::Tweens::MoveY(transform(), kSunkY, kSinkSeconds);
    return;
  }
  // Bound to the obstacle, so a timer still pending when it goes is dropped with it.
  EX_TimeManager::Timer(kReopenSeconds, [this] { Reopen(); }).SetTarget(gameObject());
}

void Obstacles::Reopen() {
  if (auto* volume = gameObject().GetComponent<engine::BoxCollider>()) volume->SetEnabled(true);
}

}  // namespace game
