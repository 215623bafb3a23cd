#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class CatalogHair;
class HairBehaviour;
class PlayerController;

// A phase station's root: a conveyor belt whose texture runs towards the station, the point
// where collected pieces leave it, and the catalogue of places where they wait. When its
// trigger starts it, it hands the waiting pieces one at a time to the weakest strand, as long
// as a piece is stronger than that strand, and then lets the run go on.
class PhaseController : public engine::Behaviour {
 public:
  // A handed-out piece shrinks to this scale under the strand's tip while it hops onto the
  // tip in one jump this high, over these seconds.
  static constexpr float kHandOutScale = 0.5f;
  static constexpr float kHandOutHopHeight = 2.0f;
  static constexpr float kHandOutSeconds = 0.5f;
  // Seconds from the last hand-out step to the run going on.
  static constexpr float kReleaseSeconds = 0.5f;

  // The conveyor belt's mesh. Set in the scene.
  engine::Ref<engine::MeshRenderer> _conveyorRenderer;
  // Texture units per second the belt's texture runs along v.
  float _conveyorSpeed = 1.5f;
  // The point collected pieces ride towards; they leave the belt once their z reaches its z.
  // Set in the scene.
  engine::Ref<engine::Transform> _trigger;
  // Parent of the catalogue places, in order. A place holds one fixed child when empty and
  // the waiting piece as its second child (index 1) when filled. Set in the scene.
  engine::Ref<engine::Transform> _hairPlace;

  // The belt's transform, the trigger point and the places' parent; null when not set.
  engine::Transform* conveyor() const;
  engine::Transform* trigger() const { return _trigger.Get(); }
  engine::Transform* hairPlace() const { return _hairPlace.Get(); }

  // Takes the belt's own material, so the scroll shows on this belt alone.
  void Start() override;
  // The belt's texture runs on, in every state. Allocates nothing.
  void Update() override;

  // One hand-out step: the first waiting piece stronger than the weakest strand hops onto
  // that strand's tip and becomes its damage, then the next step follows; when no piece is
  // stronger (or there is no strand or no player), the run goes on kReleaseSeconds later.
  void PhaseTriggered();

  // EX_GameManager's player, or null.
  static PlayerController* Player();
  // kReleaseSeconds from now the player (whoever it is then) leaves the phase. Bound to no
  // station, so a station that goes away cannot leave the run stopped.
  static void ReleaseRun();

 private:
  // The active strand of least damage below the player, the first of equals; or null.
  HairBehaviour* WeakestStrand(const PlayerController& player);
  // The first waiting piece of more damage than floor, in place order; or null.
  CatalogHair* PieceStrongerThan(float floor) const;
  void HandOut(CatalogHair& piece, HairBehaviour& strand);
  // The hop of the hand-out under way has landed.
  void HandedOut();

  std::shared_ptr<engine::Material> m_conveyorMaterial;
  // The hand-out under way, one at a time: the piece on its hop and the strand it joins. Kept
  // here rather than in the hop's completion, whose captures then fit without the heap.
  engine::Ref<CatalogHair> m_given;
  engine::Ref<HairBehaviour> m_receiver;
  // Shared by every station and kept between steps, so that finding the strands reuses its
  // room.
  static inline std::vector<HairBehaviour*> s_strands;
};

}  // namespace game
