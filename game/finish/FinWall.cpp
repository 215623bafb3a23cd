/*
 * Runs one finish wall from its first frame until it is broken by hits or touched by the runner.
 * Start turns the health it was given into a tube fill rate, and Hit spends that health until
 * Break detaches the money and the tube, sinks the wall and, through Sunk, throws the money.
 * Interact is the other ending: it halts the runner and schedules the win. Both endings depend on
 * m_state, which leaves Standing once and is not set back, so a broken wall cannot stop the runner
 * and a touched one cannot be broken.
 */
#include "game/finish/FinWall.h"

#include <algorithm>
#include <cmath>

#include <glm/vec3.hpp>

#include "engine/core/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_TimeManager.h"
#include "game/core/EventManager.h"
#include "game/core/RunTally.h"
#include "game/core/SceneContract.h"
#include "game/economy/EX_CurrencyManager.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/HapticEffects.h"
#include "game/feedback/ParticleManager.h"
#include "game/finish/LevelEnd.h"
#include "game/runner/EX_CameraManager.h"
#include "game/runner/PlayerController.h"

namespace game {

namespace {

// The camera shake of a touch: seconds, strength in units, swings a second, randomness in
// degrees.
constexpr float kCameraShakeSeconds = 0.3f;
constexpr float kCameraShakeStrength = 0.2f;
constexpr int kCameraShakeVibrato = 40;
constexpr int kCameraShakeRandomness = 90;

}  // namespace

void FinWall::SetWallHealth(float value) {
  // NaN needs its own test because std::clamp would hand it back unchanged; an infinite value ends
  // at a bound.
  const float health = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, kMaxHealth);
  if (WallHealthText) WallHealthText->SetText(EX_CurrencyManager::MoneyToText(health));
  _wallHealth = health;
}

void FinWall::Start() {
  // The rate comes from the full health, so it must be taken before any hit: a wall of 200 gains
  // kFull / 200 per point, and 50 damage fills a quarter. The game:: is needed because the member
  // HairColorTube hides the type's name here.
  _blendshapeincrease = _wallHealth > 0.0f ? game::HairColorTube::kFull / _wallHealth : 0.0f;
  SetWallHealth(_wallHealth);
}

void FinWall::Update() {
  if (standing() && engine::Input::GetKeyDown(engine::KeyCode::Space)) Hit(kDeveloperHit);
}

void FinWall::Hit(float damage) {
  if (!standing()) return;
  const PlayerStatManager* stats = PlayerStatManager::Instance();
  const float dealt = (stats != nullptr ? stats->BulletDamage() : 0.0f) + damage;
  // Without this return SetWallHealth would turn the NaN into 0 and the wall would break.
  if (std::isnan(dealt)) return;
  SetWallHealth(std::clamp(_wallHealth - dealt, 0.0f, kMaxHealth));
  // The exact comparison holds because the clamp yields a true 0: health 30 less 50 dealt gives
  // -20, stored as 0.
  const bool broken = _wallHealth == 0.0f;
  if (HairColorTube) {
    HairColorTube->IncreaseBlendShapeWeight(dealt * _blendshapeincrease,
                                            broken ? game::HairColorTube::kFull : 0.0f);
  }
  if (broken) Break();
}

void FinWall::SwitchVolumeOff() {
  if (auto* volume = gameObject().GetComponent<engine::Collider>()) volume->SetEnabled(false);
}

void FinWall::Break() {
  // Set first, so another hit in the same physics step finds the wall no longer standing.
  m_state = State::Broken;
  RunTally::Add(RunTally::Event::WallBroken);
  SwitchVolumeOff();
  if (WallMoney) {
    engine::Tweens::Complete(WallMoney->transform());
    // Left as a child, the money would sink with the wall and vanish when Sunk deactivates it.
    WallMoney->transform().SetParent(nullptr);
  }
  // The tube stays where it stood while the wall sinks.
  if (HairColorTube) HairColorTube->transform().SetParent(nullptr);
  // Ends a move still running on the wall, since the sink is relative to the height it has now.
  engine::Tweens::Complete(transform());
  engine::Tweens::MoveY(transform(), -kSinkDepth, kSinkSeconds)
      .SetRelative()
      .SetEase(engine::Ease::InBack)
      .OnComplete([this] { Sunk(); });
}

void FinWall::Sunk() {
  DropMoney();
  HapticEffects::Play(HapticEffects::kImpact);
  gameObject().SetActive(false);
}

void FinWall::DropMoney() {
  if (!WallMoney) return;
  engine::Transform& money = WallMoney->transform();
  // Money at z 50 lands at z 50.5 and height 1, its x unchanged.
  const glm::vec3 from = money.position();
  engine::Tweens::Scale(money, kMoneyScale, kMoneyGrowSeconds);
  // The tube is looked up when the money lands, so a tube gone by then is simply left out.
  engine::Tweens::Jump(money, {from.x, kMoneyLandY, from.z + kMoneyLandAhead}, kMoneyHopHeight, 1,
                       kMoneyHopSeconds)
      .OnComplete([tube = HairColorTube] {
        if (tube) engine::Tweens::MoveY(tube->transform(), kTubeSunkY, kTubeSinkSeconds);
      });
}

void FinWall::Interact() {
  PlayerController* runner = RunningPlayer();
  if (!standing() || runner == nullptr) return;
  // Changed before the event goes out, so listeners already see a wall that takes no more hits or
  // touches.
  m_state = State::Touched;
  if (AudioManager* sounds = AudioManager::Instance()) sounds->Play(Sounds::kHit);
  EventManager::OnPlayerHitFinWall.Invoke();
  SwitchVolumeOff();
  // Making her body kinematic is also what makes RunningPlayer return null for the next wall she
  // overlaps.
  StopRunner(*runner);
  const glm::vec3 at = runner->transform().position();
  if (ParticleManager* particles = ParticleManager::Instance()) {
    particles->InsParticle(particles->ObstacleHitParticle.get(), {at.x, kBurstY, at.z},
                           kBurstSeconds);
  }
  HapticEffects::Play(HapticEffects::kImpact);
  if (EX_CameraManager* camera = EX_CameraManager::Instance()) {
    camera->CamShake(kCameraShakeSeconds, kCameraShakeStrength, kCameraShakeVibrato,
                     kCameraShakeRandomness);
  }
  ShakeWall();
  // The callback captures nothing and looks the manager up when it fires, so it does not depend on
  // this wall still existing.
  EX_TimeManager::Timer(kWinDelaySeconds, [] {
    if (EX_GameManager* manager = EX_GameManager::Instance()) manager->Win();
  });
  PlayerController::RaiseHighScore(at.z);
  ShowHighScoreFlag();
}

PlayerController* FinWall::RunningPlayer() {
  const EX_GameManager* manager = EX_GameManager::Instance();
  if (manager == nullptr || manager->state != EX_GameManager::STATE::Play) return nullptr;
  PlayerController* runner = manager->player.Get();
  if (runner == nullptr) return nullptr;
  // A kinematic body no longer runs: another wall stopped her, in this step or before.
  const auto* body = runner->gameObject().GetComponent<engine::Rigidbody>();
  return body != nullptr && !body->isKinematic() ? runner : nullptr;
}

void FinWall::StopRunner(PlayerController& runner) {
  if (auto* body = runner.gameObject().GetComponent<engine::Rigidbody>()) {
    body->SetIsKinematic(true);
  }
  runner.canShoot = false;
}

void FinWall::ShakeWall() {
  if (!Wall) return;
  // Finishes an earlier shake first, so the new one does not start from a tilted pose.
  engine::Tweens::Complete(*Wall);
  engine::Tweens::ShakeRotation(*Wall, kShakeSeconds, kShakeDegrees, kShakeVibrato,
                                kShakeRandomness, false, true);
}

void FinWall::ShowHighScoreFlag() {
  const EX_GameManager* manager = EX_GameManager::Instance();
  LevelEnd* road = manager != nullptr ? manager->levelEnd.Get() : nullptr;
  // A flag already up is left to LevelEnd::Update; raising it again would drop it back
  // underground.
  if (road == nullptr || !road->HighScoreFlag || road->HighScoreFlag->activeSelf()) return;
  road->ShowHighScore(kHighScoreFlagDelay);
}

}  // namespace game
