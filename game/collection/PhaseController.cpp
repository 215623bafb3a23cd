#include "game/collection/PhaseController.h"

#include <cmath>
#include <limits>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"
#include "game/character/HairBehaviour.h"
#include "game/collection/CatalogHair.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_TimeManager.h"
#include "game/core/RunTally.h"
#include "game/core/SceneContract.h"
#include "game/feedback/AudioManager.h"
#include "game/runner/PlayerController.h"

namespace game {

engine::Transform* PhaseController::conveyor() const {
  return _conveyorRenderer ? &_conveyorRenderer->transform() : nullptr;
}

void PhaseController::Start() {
  if (_conveyorRenderer) m_conveyorMaterial = _conveyorRenderer->material();
  // Room for every strand, shown or not, so that finding the weakest allocates nothing.
  if (const PlayerController* player = Player()) {
    player->gameObject().GetComponentsInChildren(s_strands, true);
    s_strands.clear();
  }
}

void PhaseController::Update() {
  if (!m_conveyorMaterial) return;
  float& v = m_conveyorMaterial->offset.y;
  // Kept within one texture repeat, so a long stop at a station loses no precision.
  v = std::fmod(v - _conveyorSpeed * engine::Time::deltaTime(), 1.0f);
}

void PhaseController::PhaseTriggered() {
  const PlayerController* player = Player();
  HairBehaviour* strand = player != nullptr ? WeakestStrand(*player) : nullptr;
  CatalogHair* piece = strand != nullptr ? PieceStrongerThan(strand->damage()) : nullptr;
  if (piece == nullptr) {
    ReleaseRun();
    return;
  }
  HandOut(*piece, *strand);
}

PlayerController* PhaseController::Player() {
  const EX_GameManager* manager = EX_GameManager::Instance();
  return manager != nullptr ? manager->player.Get() : nullptr;
}

void PhaseController::ReleaseRun() {
  EX_TimeManager::Timer(kReleaseSeconds, [] {
    if (PlayerController* player = Player()) player->ExitPhase();
  });
}

HairBehaviour* PhaseController::WeakestStrand(const PlayerController& player) {
  s_strands.clear();
  player.gameObject().GetComponentsInChildren(s_strands);
  HairBehaviour* weakest = nullptr;
  float least = std::numeric_limits<float>::infinity();
  for (HairBehaviour* strand : s_strands) {
    if (!strand->isActiveAndEnabled() || !(strand->damage() < least)) continue;
    weakest = strand;
    least = strand->damage();
  }
  return weakest;
}

CatalogHair* PhaseController::PieceStrongerThan(float floor) const {
  if (!_hairPlace) return nullptr;
  for (const engine::Transform* place : _hairPlace->children()) {
    if (place->childCount() < 2) continue;
    // A second child that is no waiting piece is scene dressing, not a piece to give.
    auto* piece = place->GetChild(1)->gameObject().GetComponent<CatalogHair>();
    if (piece != nullptr && piece->damage > floor) return piece;
  }
  return nullptr;
}

void PhaseController::HandOut(CatalogHair& piece, HairBehaviour& strand) {
  engine::Transform& moving = piece.transform();
  // The place is empty from now on: its label no longer names a piece.
  if (auto* label = moving.parent()->gameObject().GetComponentInChildren<engine::TextLabel>()) {
    label->SetText("");
  }
  moving.SetParent(strand.target() != nullptr ? strand.target() : &strand.transform());
  engine::Tweens::Scale(moving, kHandOutScale, kHandOutSeconds);
  m_given = piece;
  m_receiver = strand;
  engine::Tweens::LocalJump(moving, glm::vec3(0.0f), kHandOutHopHeight, 1, kHandOutSeconds)
      .OnComplete([this] { HandedOut(); })
      .SetTarget(*this);
}

void PhaseController::HandedOut() {
  CatalogHair* given = m_given.Get();
  // A piece destroyed on its way gives nothing; the next step still runs.
  if (given == nullptr) {
    PhaseTriggered();
    return;
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(Sounds::kGate);
  if (m_receiver) m_receiver->EvolvePhase(given->damage);
  RunTally::Add(RunTally::Event::HairHandedOut);
  // Off the tip at once: the strand's hierarchy no longer counts it from this frame on.
  given->transform().SetParent(nullptr);
  engine::Object::Destroy(&given->gameObject());
  PhaseTriggered();
}

}  // namespace game
