/*
 * Carries a piece through two hops with a straight ride between them. Collect chooses the station
 * and starts the first hop, whose completion sets _move; Update then rides until the trigger
 * point's z is reached and LeaveBelt starts the second hop. Settle swaps this object for the
 * waiting piece, passes on colour and damage, and destroys it. A catalogue place counts as free by
 * its number of children alone, so the order of parenting matters throughout.
 */
#include "game/collection/CollectableHairController.h"

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"
#include "game/character/WholeOrDecimalText.h"
#include "game/collection/CatalogHair.h"
#include "game/collection/HairBurst.h"
#include "game/collection/PhaseController.h"
#include "game/core/RunTally.h"

namespace game {

namespace {

// An empty place holds its fixed child alone.
engine::Transform* FreePlace(const PhaseController& station) {
  if (station.hairPlace() == nullptr) return nullptr;
  for (engine::Transform* place : station.hairPlace()->children()) {
    if (place->childCount() == 1) return place;
  }
  return nullptr;
}

}  // namespace

void CollectableHairController::Start() {
  WaitingPiece();
}

void CollectableHairController::Update() {
  if (_collected) return;
  engine::Transform& piece = transform();
  if (_move) piece.Translate(-piece.forward() * (_speed * engine::Time::deltaTime()));
  // Only z is compared, and with >=, so a step that overshoots still arrives: with the trigger at
  // 40, going from 39.9 to 40.2 counts.
  if (_trigger && piece.position().z >= _trigger->position().z) LeaveBelt();
}

void CollectableHairController::Collect(float damage) {
  _damage = damage;
  engine::Transform& piece = transform();
  const PhaseController* station = StationAhead(gameObject().scene(), piece.position());
  if (station == nullptr) return;
  _trigger = station->trigger();
  piece.SetParent(nullptr);
  const glm::vec3 from = piece.position();
  // The belt gives x, the piece gives y and z: a piece at (3, 4, 10) and a belt at x -6 land it at
  // (-6, 3, 12).
  const glm::vec3 onBelt(station->conveyor()->position().x, from.y - kBeltDrop,
                         from.z + kBeltAhead);
  engine::Tweens::Jump(piece, onBelt, kHopHeight, 1, kHopSeconds).OnComplete([this] {
    _move = true;
  });
}

PhaseController* CollectableHairController::StationAhead(engine::Scene& scene,
                                                         const glm::vec3& from) {
  PhaseController* nearest = nullptr;
  float nearestDistance = 0.0f;
  scene.ForEachObjectOfType<PhaseController>([&](PhaseController& station) {
    // Collect and LeaveBelt use both points without testing them, so a station lacking either must
    // not be chosen.
    if (station.trigger() == nullptr || station.conveyor() == nullptr) return;
    // The trigger point decides what is ahead, the conveyor what is near. From z 60, a station
    // with its trigger at 50 is passed over even if its belt is closer than that of one at 80.
    if (station.trigger()->position().z < from.z) return;
    const float distance = glm::distance(station.conveyor()->position(), from);
    if (nearest != nullptr && !(distance < nearestDistance)) return;
    nearest = &station;
    nearestDistance = distance;
  });
  return nearest;
}

void CollectableHairController::LeaveBelt() {
  // Set before the search for a place, so a piece that finds none stops at the trigger point and
  // does not search again each frame.
  _collected = true;
  _move = false;
  const auto* station = _trigger->gameObject().GetComponentInParent<PhaseController>();
  engine::Transform* place = station != nullptr ? FreePlace(*station) : nullptr;
  if (place == nullptr) return;
  engine::Transform& piece = transform();
  // Parented before the hop, which gives the place a second child, so FreePlace skips it for
  // another piece arriving meanwhile.
  piece.SetParent(place);
  engine::Tweens::LocalJump(piece, glm::vec3(0.0f), kHopHeight, 1, kHopSeconds)
      .OnComplete([this, place] { Settle(*place); });
}

void CollectableHairController::Settle(engine::Transform& place) {
  const auto* renderer = gameObject().GetComponentInChildren<engine::MeshRenderer>();
  const glm::vec4 colour = renderer != nullptr && renderer->sharedMaterial()
                               ? renderer->sharedMaterial()->colour
                               : glm::vec4(1.0f);
  HairBurst::Show(place.position(), colour, kBurstSeconds);
  if (engine::GameObject* waiting = WaitingPiece()) {
    waiting->transform().SetParent(&place, false);
    waiting->transform().SetLocalPosition(kWaitingOffset);
    // Switched on before the searches below, which do not ask for inactive objects as the one in
    // WaitingPiece does.
    waiting->SetActive(true);
    if (auto* look = waiting->GetComponentInChildren<engine::MeshRenderer>()) {
      look->material()->colour = colour;
    }
    if (auto* catalogued = waiting->GetComponent<CatalogHair>()) catalogued->damage = _damage;
  }
  if (auto* label = place.gameObject().GetComponentInChildren<engine::TextLabel>()) {
    label->SetText(WholeOrDecimalText::Format(_damage));
  }
  RunTally::Add(RunTally::Event::HairCollected);
  // Out of the place at once, so the waiting piece is its second child from now on.
  transform().SetParent(nullptr);
  engine::Object::Destroy(&gameObject());
}

engine::GameObject* CollectableHairController::WaitingPiece() {
  if (m_waiting || !_catalogaHair) return m_waiting.Get();
  engine::GameObject& piece = gameObject().scene().Instantiate(*_catalogaHair, &transform());
  piece.SetActive(false);
  // Its own material now, so the colour it takes on arrival costs nothing then.
  if (auto* look = piece.GetComponentInChildren<engine::MeshRenderer>(true)) look->material();
  m_waiting = piece;
  return &piece;
}

}  // namespace game
