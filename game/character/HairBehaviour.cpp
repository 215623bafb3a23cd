#include "game/character/HairBehaviour.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/character/MedusaController.h"
#include "game/character/StrandRenderer.h"
#include "game/character/WholeOrDecimalText.h"
#include "game/combat/BulletBehaviour.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_TimeManager.h"
#include "game/core/EventManager.h"
#include "game/core/RunTally.h"
#include "game/core/SceneContract.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/ObjectPool.h"
#include "game/runner/PlayerController.h"

namespace game {

namespace {

using ShootType = PlayerController::ShootType;

// Side bullets of a double or triple shot start this far left and right of the tip.
constexpr float kSideOffset = 0.1f;
// The kick takes rate / 7 seconds and the return rate / 3: a faster fire rate kicks longer.
constexpr float kKickDivisor = 7.0f;
constexpr float kReturnDivisor = 3.0f;
// Kicks that come faster than they end pile up, each from the kicked-back place; the tip goes
// no farther back than this many kicks, or at a fast fire rate it would creep ever backwards
// and its bullets would start too far behind the runner to reach anything.
constexpr float kDeepestKicks = 2.0f;
// The pulse grows the strand to this scale and back, in two loops of this many seconds.
constexpr float kPulseScale = 1.1f;
constexpr float kPulseLoopSeconds = 0.1f;
// The floating evolve text starts this far above the tip.
constexpr float kEvolveTextHeight = 1.0f;

float FireRate() {
  const PlayerStatManager* stats = PlayerStatManager::Instance();
  return stats != nullptr ? stats->BulletRate() : 1.0f;
}

ShootType PlayerShootType(const EX_GameManager& manager) {
  return manager.player ? manager.player->shootType : ShootType::Single;
}

// An upright instance of the template at the point under parent: the object pool's when the
// pool keeps that template, a new one otherwise.
engine::GameObject& Show(engine::Scene& scene, const engine::Prefab& prefab, const glm::vec3& at,
                         engine::Transform* parent) {
  const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
  ObjectPool* pool = ObjectPool::Instance();
  if (pool != nullptr && pool->Keeps(&prefab)) {
    if (engine::GameObject* pooled = pool->GetPooledObject(&prefab, at, upright, parent)) {
      return *pooled;
    }
  }
  return scene.Instantiate(prefab, at, upright, parent);
}

}  // namespace

void HairBehaviour::Awake() {
  if (_target) _damageText = _target->gameObject().GetComponentInChildren<engine::TextLabel>(true);
  _renderer = gameObject().GetComponent<engine::MeshRenderer>();
}

void HairBehaviour::Start() {
  if (_target) _targetStartPos = _target->localPosition();
}

void HairBehaviour::OnEnable() {
  EventManager::OnGameStart.Add<&HairBehaviour::StartShooting>(*this);
  EventManager::OnPlayerHitFinWall.Add<&HairBehaviour::StopShooting>(*this);
  EventManager::OnPlayerEnd.Add<&HairBehaviour::StopShooting>(*this);
}

void HairBehaviour::OnDisable() {
  EventManager::OnGameStart.Remove<&HairBehaviour::StartShooting>(*this);
  EventManager::OnPlayerHitFinWall.Remove<&HairBehaviour::StopShooting>(*this);
  EventManager::OnPlayerEnd.Remove<&HairBehaviour::StopShooting>(*this);
}

void HairBehaviour::Update() {
  if (_target) {
    // The start coordinates feed the noise, so strands placed apart sway apart.
    const float clock = engine::Time::time() * _speed;
    const float nx = engine::Mathf::PerlinNoise(_targetStartPos.x, clock);
    const float ny = engine::Mathf::PerlinNoise(_targetStartPos.y, clock);
    _target->SetLocalPosition({_targetStartPos.x + (2.0f * nx - 1.0f) * _NoiseScale,
                               _targetStartPos.y + (2.0f * ny - 1.0f) * _NoiseScale,
                               _target->localPosition().z});
  }
  if (_damageIncrease) ShowDamage(_textDamage);
}

void HairBehaviour::StartShoot(float delay) {
  // Targeting the strand drops the shot if the strand goes first.
  EX_TimeManager::Timer(
      delay, [this] { Shoot(); }, TweenIds::kShotTimer)
      .SetTarget(*this);
}

void HairBehaviour::Shoot() {
  if (!_canShoot || !_target) return;
  if (AudioManager* sounds = AudioManager::Instance()) sounds->Play(Sounds::kShoot);
  const float rate = FireRate();
  const EX_GameManager* manager = EX_GameManager::Instance();
  ObjectPool* pool = ObjectPool::Instance();
  if (manager != nullptr && pool != nullptr) {
    const glm::vec3 tip = _target->position();
    const glm::vec3 side(kSideOffset, 0.0f, 0.0f);
    std::array<glm::vec3, 3> starts{tip, tip, tip};
    std::size_t count = 1;
    switch (PlayerShootType(*manager)) {
      case ShootType::Single:
        break;
      case ShootType::Double:
        starts = {tip - side, tip + side, tip};
        count = 2;
        break;
      case ShootType::Triple:
        starts = {tip, tip - side, tip + side};
        count = 3;
        break;
    }
    for (std::size_t i = 0; i < count; ++i) {
      engine::GameObject* bullet = pool->GetPooledObject(
          manager->bulletPrefab.get(), starts[i], glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
      auto* behaviour = bullet != nullptr ? bullet->GetComponent<BulletBehaviour>() : nullptr;
      if (behaviour == nullptr) continue;
      behaviour->SetBulletMaterial(_damage);
      // Targets add the player's BulletDamage: a strand at damage 1 adds nothing to it.
      behaviour->Fire(_damage - 1.0f);
      RunTally::Add(RunTally::Event::ShotFired);
    }
  }
  KickBack(rate);
}

void HairBehaviour::KickBack(float rate) {
  engine::Transform& tip = *_target;
  // A kick still on its way back ends where it is, without its return: the next kick starts
  // from the kicked-back place, down to the deepest kick.
  engine::Tweens::Finish(tip);
  const float deepest = _targetStartPos.z - kDeepestKicks * _blowBackRate;
  const float kicked = std::max(tip.localPosition().z - _blowBackRate, deepest);
  engine::Tweens::LocalMoveZ(tip, kicked, rate / kKickDivisor).OnComplete([this, rate] {
    if (_target) engine::Tweens::LocalMoveZ(*_target, _targetStartPos.z, rate / kReturnDivisor);
  });
}

void HairBehaviour::CountUpLabel() {
  _damageIncrease = true;
  const int id = GetInstanceID();
  engine::Tweens::Finish({TweenIds::kDamageText, id});
  engine::Tweens::To([this] { return _textDamage; }, [this](float value) { _textDamage = value; },
                     _damage, kCountUpSeconds)
      .SetId(TweenIds::kDamageText, id)
      .SetTarget(*this)
      .OnComplete([this] {
        _damageIncrease = false;
        ShowDamage(_damage);
      });
}

void HairBehaviour::EvolvePulse() {
  const auto* strand = dynamic_cast<const StrandRenderer*>(_renderer.Get());
  engine::Transform* bone = strand != nullptr ? strand->rootBone() : nullptr;
  if (bone == nullptr) return;
  const int id = GetInstanceID();
  engine::Tweens::Finish({TweenIds::kEvolveHair, id});
  engine::Tweens::Scale(*bone, kPulseScale, kPulseLoopSeconds)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetId(TweenIds::kEvolveHair, id);
}

void HairBehaviour::CheckEvolving() {
  const EX_GameManager* manager = EX_GameManager::Instance();
  if (manager == nullptr) return;
  const std::vector<float>& thresholds = manager->evolveDamages;
  while (static_cast<std::size_t>(_evolveLevel) < thresholds.size() &&
         thresholds[static_cast<std::size_t>(_evolveLevel)] <= _damage) {
    ++_evolveLevel;
  }
}

void HairBehaviour::UpdateMaterial() {
  const EX_GameManager* manager = EX_GameManager::Instance();
  if (manager != nullptr && _renderer && !manager->hairMaterials.empty()) {
    const std::size_t last = manager->hairMaterials.size() - 1;
    _renderer->SetSharedMaterial(
        manager->hairMaterials[std::min(static_cast<std::size_t>(_evolveLevel), last)]);
  }
  if (auto* medusa = gameObject().GetComponentInParent<MedusaController>()) medusa->ChangeHair();
}

void HairBehaviour::LoadHair(int evolveLevel) {
  _textDamage = _damage;
  _damage += static_cast<float>(evolveLevel) * kEvolveStep;
  CountUpLabel();
  // Every threshold at or below the damage counts. Loading again gives the same level rather
  // than counting the thresholds twice.
  if (const EX_GameManager* manager = EX_GameManager::Instance()) {
    const auto reached = std::count_if(manager->evolveDamages.begin(), manager->evolveDamages.end(),
                                       [this](float threshold) { return threshold <= _damage; });
    _evolveLevel = std::max(_evolveLevel, static_cast<int>(reached));
  }
  UpdateMaterial();
}

void HairBehaviour::Evolve() {
  _textDamage = _damage;
  _damage += kEvolveStep;
  CountUpLabel();
  EvolvePulse();
  CheckEvolving();
  UpdateMaterial();
}

void HairBehaviour::EvolvePhase(float level) {
  _textDamage = _damage;
  _damage = level;
  const EX_GameManager* manager = EX_GameManager::Instance();
  if (manager != nullptr && manager->evolveText != nullptr && _target) {
    engine::Transform* parent = manager->player ? &manager->player->transform() : nullptr;
    engine::GameObject& text =
        Show(gameObject().scene(), *manager->evolveText,
             _target->position() + glm::vec3(0.0f, kEvolveTextHeight, 0.0f), parent);
    if (auto* label = text.GetComponentInChildren<engine::TextLabel>(true)) {
      label->SetText("+" + WholeOrDecimalText::Format(_damage));
    }
  }
  CountUpLabel();
  EvolvePulse();
  CheckEvolving();
  UpdateMaterial();
}

void HairBehaviour::ShowText() {
  if (!_damageText) return;
  engine::Transform* holder = _damageText->transform().parent();
  if (holder == nullptr) return;
  holder->gameObject().SetActive(true);
  holder->SetLocalScale(glm::vec3(kLabelHolderScale));
}

void HairBehaviour::HideText() {
  if (!_damageText) return;
  if (engine::Transform* holder = _damageText->transform().parent()) {
    holder->gameObject().SetActive(false);
  }
}

void HairBehaviour::StartShooting() {
  HideText();
  _canShoot = true;
}

void HairBehaviour::ShowDamage(float value) {
  if (_damageText) _damageText->SetText(WholeOrDecimalText::Format(value));
}

}  // namespace game
