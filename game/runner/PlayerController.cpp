#include "game/runner/PlayerController.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/NumberText.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_TimeManager.h"
#include "game/core/EventManager.h"
#include "game/core/SaturatingAdd.h"
#include "game/core/SceneContract.h"
#include "game/economy/EX_CurrencyManager.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/ParticleManager.h"
#include "game/runner/EX_CameraManager.h"
#include "game/runner/IInteractable.h"
#include "game/runner/IPhaseShooter.h"
#include "game/runner/Platforms.h"

namespace game {

namespace {

using CameraState = EX_CameraManager::CameraState;

// Seconds the camera takes to glide to a new pose.
constexpr float kPoseSeconds = 0.35f;
// How fast the sideways velocity follows its target and a knocked-back runner regains speed,
// as fractions per second of the remaining difference.
constexpr float kSteerResponse = 14.0f;
constexpr float kRegainResponse = 5.0f;
// Regaining ends once the speed is past this share of runSpeed.
constexpr float kRegainedShare = 0.9f;
// Forward speed while a phase station hands out hair, units per second.
constexpr float kPhaseSpeed = 1.0f;
constexpr float kWinDelaySeconds = 1.0f;
// Where the money burst shows: at this height, this far ahead of the money.
constexpr float kMoneyBurstHeight = 0.75f;
constexpr float kMoneyBurstAhead = 1.0f;
constexpr float kMoneyBurstSeconds = 2.0f;
// What one piece of money on the finish road is worth, before the income multiplier.
constexpr float kMoneyPerPickup = 30.0f;

void MoveCamera(CameraState pose) {
  if (EX_CameraManager* camera = EX_CameraManager::Instance()) {
    camera->ChangeCamState(pose, kPoseSeconds);
  }
}

// The word the pads' kinds share with the runner's states; plain ground shares none.
std::string_view StateName(PlayerController::PlatformStates state) {
  using PlatformStates = PlayerController::PlatformStates;
  switch (state) {
    case PlatformStates::backward:
      return "backward";
    case PlatformStates::forward:
      return "forward";
    case PlatformStates::left:
      return "left";
    case PlatformStates::right:
      return "right";
    case PlatformStates::none:
      break;
  }
  return "none";
}

bool IsPlaying() {
  const EX_GameManager* manager = EX_GameManager::Instance();
  return manager != nullptr && manager->state == EX_GameManager::STATE::Play;
}

}  // namespace

void PlayerController::Start() {
  playerRb = gameObject().GetComponent<engine::Rigidbody>();
  currentSpeedSideways = runSpeedSideways;
  currentSpeed = runSpeed;
  // Room for every shooter, shown or not, so that a station allocates nothing to stop them.
  gameObject().GetComponentsInChildren(m_shooters, true);
  m_shooters.clear();
}

void PlayerController::Update() {
  if (IsPlaying() && canMove) MovementStep();
  if (engine::Input::GetKeyDown(engine::KeyCode::S) && playerRb) {
    playerRb->SetIsKinematic(!playerRb->isKinematic());
  }
}

void PlayerController::MovementStep() {
  if (!playerRb) return;
  const float dt = engine::Time::deltaTime();
  // The keys' and stick's speed rides on the sideways velocity whole, while the drag's follows
  // its target gradually: it is taken off for the drag's step and put back after, so neither
  // slows the other.
  AddSidewaysVelocity(-m_steering.speed());
  if (engine::Input::touchCount() > 0) {
    delta = glm::vec3(engine::Input::GetTouch(0).deltaPosition * currentSpeedSideways, 0.0f);
  } else {
    delta = glm::vec3(0.0f);
    playerRb->SetVelocity({0.0f, playerRb->velocity().y, currentSpeed});
  }
  VelocityStep(dt);
  m_steering.Update(dt);
  AddSidewaysVelocity(m_steering.speed());
}

void PlayerController::AddSidewaysVelocity(float speed) {
  glm::vec3 v = playerRb->velocity();
  v.x += speed;
  playerRb->SetVelocity(v);
}

glm::vec2 PlayerController::GetDelta() const {
  // On plain ground a delta of d asks for d times the gain in units per second.
  const float steered =
      currentSpeedSideways > 0.0f ? m_steering.speed() / currentSpeedSideways : 0.0f;
  return {delta.x + steered, delta.y};
}

void PlayerController::VelocityStep(float dt) {
  const float s = speedMode ? 2.0f : 1.0f;
  const glm::vec3 v = playerRb->velocity();
  const float steer = engine::Mathf::Clamp01(kSteerResponse * dt);
  if (ObstacleHit) {
    currentSpeed += (runSpeed - currentSpeed) * engine::Mathf::Clamp01(kRegainResponse * dt);
    if (currentSpeed > kRegainedShare * runSpeed) {
      currentSpeed = runSpeed;
      ObstacleHit = false;
    }
    playerRb->SetVelocity({v.x + (delta.x - v.x) * steer, v.y, currentSpeed * s});
    return;
  }
  // Off the regaining phase the steering gain applies a second time and the speed mode twice
  // over (four times the speed); the runner's tuning counts on it.
  const glm::vec2 factorAndPush = PlatformFactorAndPush(s);
  const float targetX = factorAndPush.y + delta.x * currentSpeedSideways;
  playerRb->SetVelocity({v.x + (targetX - v.x) * steer, v.y, factorAndPush.x * currentSpeed * s});
}

glm::vec2 PlayerController::PlatformFactorAndPush(float s) const {
  switch (platformState) {
    case PlatformStates::backward:
      return {s * slowFactor / currentPlatformFactor, 0.0f};
    case PlatformStates::forward:
      return {s * boostFactor * currentPlatformFactor, 0.0f};
    case PlatformStates::left:
      return {s, -RLPlatformSpeed * currentPlatformFactor};
    case PlatformStates::right:
      return {s, RLPlatformSpeed * currentPlatformFactor};
    case PlatformStates::none:
      break;
  }
  return {s, 0.0f};
}

void PlayerController::LateUpdate() {
  glm::vec3 position = transform().position();
  const float clamped = engine::Mathf::Clamp(position.x, -clampValue, clampValue);
  if (clamped == position.x) return;
  position.x = clamped;
  transform().SetPosition(position);
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (auto* interactable = object.GetComponent<IInteractable>()) interactable->Interact();
  if (object.CompareTag(Tags::kFinish)) ReachFinishLine();
  if (object.CompareTag(Tags::kEnd)) ReachRoadEnd(other);
  // Money still held by a standing wall is not the runner's yet.
  if (object.CompareTag(Tags::kFinMoney) && object.transform().parent() == nullptr) {
    CollectMoney(other);
  }
}

void PlayerController::OnTriggerStay(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (!object.CompareTag(Tags::kPlatform)) return;
  const auto* pad = object.GetComponent<Platforms>();
  if (pad != nullptr && StateName(platformState) != Platforms::TypeName(pad->PlatformType)) {
    pad->PlayerInteract(*this);
  }
}

void PlayerController::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().CompareTag(Tags::kPlatform)) return;
  currentPlatformFactor = 1.0f;
  platformState = PlatformStates::none;
}

void PlayerController::ReachFinishLine() {
  const EX_GameManager* manager = EX_GameManager::Instance();
  if (manager != nullptr && manager->_DressEvolveFillbar) {
    if (engine::Transform* bar = manager->_DressEvolveFillbar->transform().parent()) {
      bar->gameObject().SetActive(false);
    }
  }
  MoveCamera(CameraState::Finish);
}

float PlayerController::SavedHighScoreZ() {
  const float saved = engine::PlayerPrefs::GetFloat(PrefKeys::kHighScoreZ, 0.0f);
  if (std::isfinite(saved)) return saved;
  engine::Log::Warning("PlayerController: preference \"" + std::string(PrefKeys::kHighScoreZ) +
                       "\" is " + engine::NumberText::Shortest(saved) +
                       ", not a position; using 0");
  return 0.0f;
}

void PlayerController::RaiseHighScore(float z) {
  if (SavedHighScoreZ() < z) engine::PlayerPrefs::SetFloat(PrefKeys::kHighScoreZ, z);
}

void PlayerController::ReachRoadEnd(engine::Collider& end) {
  RaiseHighScore(transform().position().z);
  if (EX_GameManager* manager = EX_GameManager::Instance()) manager->Finish();
  EventManager::OnPlayerEnd.Invoke();
  end.SetEnabled(false);
  if (playerRb) playerRb->SetIsKinematic(true);
  const int endCounter = engine::PlayerPrefs::GetInt(PrefKeys::kEndCounter, 1);
  engine::PlayerPrefs::SetInt(PrefKeys::kEndCounter, SaturatingAdd(endCounter, 1));
  EX_TimeManager::Timer(kWinDelaySeconds, [] {
    if (EX_GameManager* manager = EX_GameManager::Instance()) manager->Win();
  });
}

void PlayerController::CollectMoney(engine::Collider& money) {
  money.SetEnabled(false);
  if (EX_CurrencyManager* currency = EX_CurrencyManager::Instance()) {
    currency->EarnInGameMoney(kMoneyPerPickup);
  }
  if (AudioManager* sounds = AudioManager::Instance()) sounds->Play(Sounds::kMoney);
  const glm::vec3 at = money.transform().position();
  if (ParticleManager* particles = ParticleManager::Instance()) {
    particles->InsParticle(particles->FinMoneyCollectParticle.get(),
                           {at.x, kMoneyBurstHeight, at.z + kMoneyBurstAhead}, kMoneyBurstSeconds);
  }
  money.gameObject().SetActive(false);
}

void PlayerController::EnterPhase() {
  for (IPhaseShooter* shooter : Shooters()) shooter->StopForPhase();
  engine::Tweens::Kill(TweenIds::kShotTimer);
  currentSpeed = kPhaseSpeed;
  MoveCamera(CameraState::Phase);
}

void PlayerController::ExitPhase() {
  for (IPhaseShooter* shooter : Shooters()) shooter->ResumeAfterPhase();
  currentSpeed = runSpeed;
  MoveCamera(CameraState::Run);
}

const std::vector<IPhaseShooter*>& PlayerController::Shooters() {
  m_shooters.clear();
  gameObject().GetComponentsInChildren(m_shooters);
  return m_shooters;
}

}  // namespace game
