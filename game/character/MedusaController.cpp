#include "game/character/MedusaController.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/character/HairBehaviour.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_TimeManager.h"
#include "game/core/EventManager.h"
#include "game/core/SceneContract.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/ParticleManager.h"
#include "game/runner/PlayerController.h"

namespace game {

namespace {

constexpr float kTurnToRunSeconds = 0.5f;
// How strongly and how fast the hips follow the steering, and the bound of the lean value.
constexpr float kLeanGain = 5.0f;
constexpr float kLeanResponse = 5.0f;
constexpr float kLeanBound = 30.0f;
// The head looks at the point this far ahead of it down the track.
constexpr float kLookAhead = 10.0f;
// The dress burst rises this far above the hair and lasts this long.
constexpr float kDressBurstHeight = 1.5f;
constexpr float kDressBurstSeconds = 2.0f;

float ShotInterval() {
  const PlayerStatManager* stats = PlayerStatManager::Instance();
  return 1.0f / (stats != nullptr ? stats->BulletRate() : 1.0f);
}

template <class T>
const T& ByLevel(const std::vector<T>& entries, int level) {
  return entries[std::min(static_cast<std::size_t>(std::max(level, 0)), entries.size() - 1)];
}

}  // namespace

void MedusaController::Awake() {
  _animator = gameObject().GetComponent<engine::Animator>();
}

void MedusaController::OnEnable() {
  EventManager::OnGameStart.Add<&MedusaController::OnGameStart>(*this);
  EventManager::OnPlayerHitFinWall.Add<&MedusaController::OnPlayerHitFinWall>(*this);
  EventManager::OnPlayerEnd.Add<&MedusaController::OnPlayerEnd>(*this);
}

void MedusaController::OnDisable() {
  EventManager::OnGameStart.Remove<&MedusaController::OnGameStart>(*this);
  EventManager::OnPlayerHitFinWall.Remove<&MedusaController::OnPlayerHitFinWall>(*this);
  EventManager::OnPlayerEnd.Remove<&MedusaController::OnPlayerEnd>(*this);
}

void MedusaController::OnGameStart() {
  engine::Tweens::LocalRotate(transform(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), kTurnToRunSeconds);
  if (_animator) _animator->SetBool(RUNNING, true);
  Shoot();
}

void MedusaController::OnPlayerHitFinWall() {
  EndRun(LOSE);
}

void MedusaController::OnPlayerEnd() {
  EndRun(WIN);
}

void MedusaController::EndRun(std::string_view pose) {
  _runEnded = true;
  if (_animator) {
    // An evolve still waiting for the animator would play after the end pose and run her on.
    _animator->ResetTrigger(EVOLVE);
    _animator->SetTrigger(pose);
  }
  // The end pose takes the animator out of the evolve clip before its events can change the
  // dress or end the evolve; both happen here instead, whatever point the clip had reached.
  if (_evolving) {
    ChangeDress();
    StopEvolve();
  }
}

bool MedusaController::Running() const {
  return _animator && _animator->GetBool(RUNNING);
}

void MedusaController::Update() {
  if (_evolving || !Running()) return;
  const EX_GameManager* manager = EX_GameManager::Instance();
  const float dx = manager != nullptr && manager->player ? manager->player->GetDelta().x : 0.0f;
  const float dt = engine::Time::deltaTime();
  const float target = dt * (dx * kLeanGain);
  const float t = engine::Mathf::Clamp01(dt * kLeanResponse);
  _hipsRotationY += (target - _hipsRotationY) * t;
  _hipsRotationY = engine::Mathf::Clamp(_hipsRotationY, -kLeanBound, kLeanBound);
}

void MedusaController::LateUpdate() {
  if (_evolving || !Running()) return;
  if (engine::Transform* hips = _animator->GetBoneTransform(engine::HumanBodyBones::Hips)) {
    glm::quat leaned = hips->rotation();
    leaned.y = _hipsRotationY;
    // A half turn about y leaves nothing to normalise once y is replaced: the pose is kept.
    if (glm::dot(leaned, leaned) > 1e-8f) {
      hips->SetRotation(leaned);
      // Stored normalised: the next frame's lean starts from the normalised value.
      _hipsRotationY = hips->rotation().y;
    }
  }
  if (engine::Transform* head = _animator->GetBoneTransform(engine::HumanBodyBones::Head)) {
    head->LookAt(head->position() + glm::vec3(0.0f, 0.0f, kLookAhead));
  }
}

void MedusaController::Shoot() {
  float delay = ShotInterval();
  float lastDelay = 0.0f;
  for (const engine::Ref<HairBehaviour>& strand : _hairBehaviours) {
    if (!strand) continue;
    strand->StartShoot(delay);
    lastDelay = delay;
    delay += ShotInterval();
  }
  // The next volley starts with the last shot. A zero-length timer completes in the next
  // frame's tween pass, never in the one that started it.
  EX_TimeManager::Timer(
      lastDelay, [this] { Shoot(); }, TweenIds::kShotTimer)
      .SetTarget(*this);
}

void MedusaController::ChangeHair() {
  int level = 100;
  m_strands.clear();
  gameObject().GetComponentsInChildren(m_strands);
  for (const HairBehaviour* strand : m_strands) level = std::min(level, strand->EvolveLevel());
  _hairEvolveLevel = level;
  const EX_GameManager* manager = EX_GameManager::Instance();
  if (manager == nullptr || manager->hairMaterials.empty() || !_hair) return;
  if (auto* renderer = _hair->GetComponent<engine::MeshRenderer>()) {
    renderer->SetSharedMaterial(ByLevel(manager->hairMaterials, level));
  }
}

void MedusaController::ChangeDress() {
  for (const engine::Ref<engine::GameObject>& dress : _dresses) {
    if (dress) dress->SetActive(false);
  }
  if (_body && !_body->sharedMaterials().empty()) {
    // Long dresses (levels 0 and 2) cover the legs, which then must not show through.
    const bool covered = _dressEvolveLevel == 0 || _dressEvolveLevel == 2;
    _body->SetSharedMaterial(kLegSlot, covered ? _legtransparentMaterial : _legMaterial);
    if (_body->sharedMaterials().size() > kShoeSlot && !_shoeMaterials.empty()) {
      _body->SetSharedMaterial(kShoeSlot, ByLevel(_shoeMaterials, _dressEvolveLevel));
    }
  }
  if (!_dresses.empty()) {
    if (const engine::Ref<engine::GameObject>& dress = ByLevel(_dresses, _dressEvolveLevel)) {
      dress->SetActive(true);
    }
  }
}

void MedusaController::LoadDress(int evolveLevel) {
  _evolving = true;
  _dressEvolveLevel = evolveLevel;
  ChangeDress();
  _evolving = false;
}

void MedusaController::ChangeDressByButton(int evolveLevel) {
  if (_runEnded) {
    LoadDress(evolveLevel);
  } else {
    if (_animator) _animator->SetTrigger(EVOLVE);
    _dressEvolveLevel = evolveLevel;
    _evolving = true;
  }
  if (AudioManager* sounds = AudioManager::Instance()) sounds->Play(Sounds::kEvolve);
  ParticleManager* particles = ParticleManager::Instance();
  if (particles == nullptr || !_hair) return;
  particles->InsParticleGo(particles->dressEvolveParticle.get(),
                           _hair->transform().position() + glm::vec3(0.0f, kDressBurstHeight, 0.0f),
                           glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &transform(), kDressBurstSeconds);
}

}  // namespace game
