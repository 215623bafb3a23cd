#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class PhaseController;

// A collectable hair piece on its way to a station: collected, it hops from its machine onto
// the conveyor of the nearest station ahead, rides it backwards along its own facing, and at
// the station's trigger point hops into the first free catalogue place, where a waiting piece
// of its damage takes its place.
class CollectableHairController : public engine::Behaviour {
 public:
  // The hop onto the belt lands this far below the piece and this far along the road.
  static constexpr float kBeltDrop = 1.0f;
  static constexpr float kBeltAhead = 2.0f;
  // Both hops (onto the belt, into a place): one jump this high, over these seconds.
  static constexpr float kHopHeight = 2.0f;
  static constexpr float kHopSeconds = 0.5f;
  // The waiting piece's local position in its place, and the burst's seconds there.
  static constexpr glm::vec3 kWaitingOffset{0.0f, -0.1f, 1.0f};
  static constexpr float kBurstSeconds = 2.0f;

  // Units per second along the belt.
  float _speed = 15.0f;
  // The waiting piece that takes this one's place in a catalogue place, made ahead: it carries
  // a CatalogHair and a renderer. Set in the scene.
  std::shared_ptr<const engine::Prefab> _catalogaHair;
  // Set while riding the belt.
  bool _move = false;
  // The chosen station's trigger point.
  engine::Ref<engine::Transform> _trigger;
  // Set once the piece reaches the trigger point; from then on it stays put.
  bool _collected = false;
  float _damage = 0.0f;

  float damage() const { return _damage; }
  void SetDamage(float value) { _damage = value; }

  // Makes the waiting piece ahead, so that settling in a place allocates nothing.
  void Start() override;
  // Riding, and leaving the belt at the trigger point. Allocates nothing while riding.
  void Update() override;

  // Sends the piece with damage to the nearest station ahead: it leaves its machine (keeping
  // its pose) and hops onto that station's belt. With no station ahead it stays in its machine.
  void Collect(float damage);

  // Among the active stations whose trigger point lies ahead of (or level with) from along the
  // road, the one whose belt is nearest in straight-line distance (the first of equals); null
  // when there is none. A station behind is never chosen: its belt would carry the piece away
  // from it for ever.
  static PhaseController* StationAhead(engine::Scene& scene, const glm::vec3& from);

 private:
  // Into the first free place of the trigger point's station, or nowhere when all are taken.
  void LeaveBelt();
  // The hop has landed in place: a waiting piece of this damage replaces this one.
  void Settle(engine::Transform& place);
  // The waiting piece of _catalogaHair, made on the first call: an inactive child of this
  // piece until it settles; null without a template.
  engine::GameObject* WaitingPiece();

  engine::Ref<engine::GameObject> m_waiting;
};

}  // namespace game
