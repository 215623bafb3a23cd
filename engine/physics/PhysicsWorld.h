#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Aabb.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/SweepAndPrune.h"

namespace engine {

class Behaviour;
class Collider;
class GameObject;
class Rigidbody;

// Moves the bodies and reports trigger contacts, one fixed step at a time. Owned by the
// application; the newest world is the current one, which colliders and bodies join when they
// are attached. Main thread only.
//
// The rules of a step:
// - Non-kinematic bodies on active objects move by their velocity (plus gravity when they use
//   it). A body moving down stops on the highest solid volume whose top lies between its
//   lowest point before and after the move (up to 0.05 units above it: a body sunk that little
//   is lifted out); its y velocity becomes 0. Every volume of the body counts, trigger or not;
//   floors are read by their world bounds, and the layer matrix between the body's object and
//   the floor applies. Nothing else is solved. Kinematic bodies move only when code moves them.
// - A volume belongs to the nearest body on its object or an ancestor. Two volumes meet when
//   both take part (switched on, object active, not being destroyed), their layers meet, at
//   least one is a trigger, at least one belongs to a body, they do not belong to the same
//   body, and their boxes overlap (touching is not enough).
// - Bodies are swept: a pair that was not in contact and that overlaps at any moment of the
//   step's move (by velocity; code moving a transform teleports) is in contact for this step,
//   so a bullet never skips a thin volume. A pair in contact stays in contact only while it
//   overlaps at the end of the step.
// - Contacts are delivered after all bodies have moved: first the exits, then the enters, then
//   the stays, each in the order of the pairs' registration numbers (the volume registered
//   first, then the other). A pair goes to the behaviours of the first volume's object, then
//   of that volume's body's object when the volume sits below it, then the same for the other
//   volume; behaviours of an object in component order; the argument is the other volume.
// - A volume switched off, deactivated or destroyed leaves its contacts without an exit, and
//   once that happens during delivery it gets no further call in this step, nor does the other
//   side of its pairs. Switched on again inside another volume it gets a new enter.
// - Volumes and bodies made during delivery join on the next step.
class PhysicsWorld {
 public:
  PhysicsWorld();
  // Its volumes and bodies are left without a world: they take part in no other.
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world that new colliders and bodies join, or nullptr (then they take no part).
  static PhysicsWorld* current() { return s_current; }

  // World units per second squared; (0, -9.81, 0) by default.
  glm::vec3 gravity() const { return m_gravity; }
  void SetGravity(const glm::vec3& gravity) { m_gravity = gravity; }

  // Volumes on layers a and b (0..31) stop meeting, or meet again. Contacts already made end
  // with an exit on the next step.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const { return m_layers.Ignored(a, b); }

  // One fixed step of dt seconds: moves the bodies, finds the overlaps, delivers the contacts.
  // Run it right after Scene::RunFixedUpdate. Allocates nothing once its lists have grown.
  void Step(float dt);

  // What the last step's broadphase handed on, and how many of those pairs were in contact.
  struct StepCounts {
    std::size_t candidates = 0;
    std::size_t contacts = 0;
  };
  StepCounts lastStepCounts() const { return {m_candidates.size(), m_found.size()}; }

 private:
  friend class Collider;
  friend class Rigidbody;

  // A body and what the current step knows of it.
  struct BodyState {
    Rigidbody* body = nullptr;  // null: unregistered, removed at the next step
    Aabb startBounds;           // of its volumes taking part, before the move
    bool hasVolumes = false;
    glm::vec3 displacement{0.0f};
  };
  using Hook = void (Behaviour::*)(Collider&);

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void ReservePairs();

  void RemoveUnregisteredBodies();
  void RefreshVolumes();
  Rigidbody* NearestBody(ColliderProxy& proxy);
  // Asks for the memory of the volume in the slot (if any) ahead of its use.
  void PrefetchVolume(std::size_t slot) const;
  // Asks for the memory of its object; the volume's own should be there already.
  void PrefetchObject(std::size_t slot) const;
  // The same for the volumes of the pairs that come after the one at index i.
  void PrefetchPairsAhead(const std::vector<ContactPair>& pairs, std::size_t i) const;
  void IntegrateBodies(float dt);
  std::optional<float> FloorBeneath(const Rigidbody& body, const Aabb& bounds,
                                    const glm::vec3& displacement) const;
  void MoveBodyVolumes();
  void FindContacts();
  bool Meet(const ColliderProxy& a, const ColliderProxy& b, bool* touching) const;
  ContactPair MakePair(std::uint32_t slotA, std::uint32_t slotB, bool touching) const;
  // Both volumes still take part, switched on without a break since the pair was found.
  bool Intact(const ContactPair& pair) const;
  // The same as the refresh of the volumes at the step's start saw it.
  bool IntactSinceRefresh(const ContactPair& pair) const;
  void Deliver(const std::vector<ContactPair>& pairs, Hook hook);
  void DeliverTo(std::span<Behaviour* const> receivers, Hook hook, Collider& other,
                 const ContactPair& pair);

  static inline PhysicsWorld* s_current = nullptr;

  glm::vec3 m_gravity{0.0f, -9.81f, 0.0f};
  LayerMatrix m_layers;
  std::vector<ColliderProxy> m_proxies;
  std::vector<std::uint32_t> m_freeSlots;
  std::uint32_t m_nextSerial = 1;
  std::vector<BodyState> m_bodies;
  // Grows whenever a body comes or goes, so every cached nearest body is looked up again.
  std::uint32_t m_bodyEpoch = 1;
  bool m_bodiesRemoved = false;
  std::vector<std::uint32_t> m_solids;
  SweepAndPrune m_broadphase;
  std::vector<SweepAndPrune::Pair> m_candidates;
  std::vector<ContactPair> m_found;
  ContactTracker m_contacts;
};

}  // namespace engine
