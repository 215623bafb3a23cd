#include "engine/physics/PhysicsWorld.h"

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// How far a body may have sunk into a floor and still be set on top of it, in world units.
constexpr float kRestSkin = 0.05f;
// The walks over every volume or contact ask for a volume's memory this many entries before
// they reach it, and for its object's when the volume itself has arrived: each volume and its
// object lie elsewhere on the heap, and a long track holds thousands, so waiting for each in
// turn would cost more than the work on it.
constexpr std::size_t kPrefetchDistance = 8;
constexpr std::size_t kObjectPrefetchDistance = 4;

void Prefetch(const void* memory) {
  __builtin_prefetch(memory);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  s_current = this;
}

PhysicsWorld::~PhysicsWorld() {
  for (const ColliderProxy& proxy : m_proxies) {
    if (proxy.collider != nullptr) proxy.collider->m_world = nullptr;
  }
  for (const BodyState& state : m_bodies) {
    if (state.body != nullptr) state.body->m_world = nullptr;
  }
  if (s_current == this) s_current = nullptr;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  m_layers.SetIgnored(a, b, ignore);
}

void PhysicsWorld::Register(Collider& collider) {
  std::uint32_t slot;
  if (m_freeSlots.empty()) {
    slot = static_cast<std::uint32_t>(m_proxies.size());
    m_proxies.emplace_back();
  } else {
    slot = m_freeSlots.back();
    m_freeSlots.pop_back();
  }
  ColliderProxy& proxy = m_proxies[slot];
  proxy.collider = &collider;
  proxy.serial = m_nextSerial++;
  proxy.bodyEpoch = 0;
  proxy.takesPart = false;
  proxy.ancestryDepth = ColliderProxy::kAncestryUnknown;
  collider.m_world = this;
  collider.m_slot = slot;
  m_broadphase.Add(slot, proxy.serial, collider.layer());
  ReservePairs();
}

// A step's pairs are seldom more than its volumes: room for that many is made as volumes come,
// so that steps allocate nothing.
void PhysicsWorld::ReservePairs() {
  const std::size_t room = m_proxies.capacity();
  if (m_candidates.capacity() >= room) return;
  m_solids.reserve(room);
  m_candidates.reserve(room);
  m_found.reserve(room);
  m_contacts.Reserve(room);
}

// Contacts and the broadphase notice the free slot by its serial; nothing else is touched.
void PhysicsWorld::Unregister(Collider& collider) {
  ColliderProxy& proxy = m_proxies[collider.m_slot];
  proxy.collider = nullptr;
  proxy.serial = 0;
  proxy.body = nullptr;
  proxy.takesPart = false;
  m_freeSlots.push_back(collider.m_slot);
  collider.m_world = nullptr;
}

void PhysicsWorld::Register(Rigidbody& body) {
  body.m_world = this;
  body.m_worldIndex = static_cast<std::uint32_t>(m_bodies.size());
  BodyState state;
  state.body = &body;
  m_bodies.push_back(state);
  ++m_bodyEpoch;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  m_bodies[body.m_worldIndex].body = nullptr;
  m_bodiesRemoved = true;
  body.m_world = nullptr;
  ++m_bodyEpoch;
}

void PhysicsWorld::Step(float dt) {
  RemoveUnregisteredBodies();
  RefreshVolumes();
  IntegrateBodies(dt);
  MoveBodyVolumes();
  FindContacts();
  Deliver(m_contacts.exits(), &Behaviour::OnTriggerExit);
  Deliver(m_contacts.enters(), &Behaviour::OnTriggerEnter);
  Deliver(m_contacts.stays(), &Behaviour::OnTriggerStay);
}

// Bodies keep their registration order, which is the order they move in.
void PhysicsWorld::RemoveUnregisteredBodies() {
  if (!m_bodiesRemoved) return;
  m_bodiesRemoved = false;
  std::erase_if(m_bodies, [](const BodyState& state) { return state.body == nullptr; });
  for (std::size_t i = 0; i < m_bodies.size(); ++i) {
    m_bodies[i].body->m_worldIndex = static_cast<std::uint32_t>(i);
  }
}

void PhysicsWorld::RefreshVolumes() {
  for (BodyState& state : m_bodies) {
    state.hasVolumes = false;
    state.displacement = glm::vec3(0.0f);
  }
  m_solids.clear();
  for (std::uint32_t slot = 0; slot < m_proxies.size(); ++slot) {
    PrefetchVolume(slot + kPrefetchDistance);
    PrefetchObject(slot + kObjectPrefetchDistance);
    ColliderProxy& proxy = m_proxies[slot];
    proxy.takesPart = proxy.collider != nullptr && proxy.collider->takesPart();
    if (!proxy.takesPart) continue;
    proxy.layer = proxy.collider->layer();
    proxy.isTrigger = proxy.collider->isTrigger();
    proxy.switchOffs = proxy.collider->m_switchOffs;
    proxy.body = NearestBody(proxy);
    proxy.box = proxy.collider->worldBox();
    proxy.bounds = proxy.box.Bounds();
    if (!proxy.isTrigger) m_solids.push_back(slot);
    if (proxy.body == nullptr) continue;
    BodyState& state = m_bodies[proxy.body->m_worldIndex];
    state.startBounds = state.hasVolumes ? state.startBounds.Merged(proxy.bounds) : proxy.bounds;
    state.hasVolumes = true;
  }
}

void PhysicsWorld::PrefetchVolume(std::size_t slot) const {
  if (slot >= m_proxies.size()) return;
  if (const Collider* collider = m_proxies[slot].collider) {
    Prefetch(collider);
    Prefetch(&collider->m_enabled);
  }
}

void PhysicsWorld::PrefetchObject(std::size_t slot) const {
  if (slot >= m_proxies.size()) return;
  if (const Collider* collider = m_proxies[slot].collider) {
    Prefetch(&collider->gameObject());
  }
}

void PhysicsWorld::PrefetchPairsAhead(const std::vector<ContactPair>& pairs, std::size_t i) const {
  if (i + kPrefetchDistance < pairs.size()) {
    for (const std::uint32_t slot : pairs[i + kPrefetchDistance].slots) PrefetchVolume(slot);
  }
  if (i + kObjectPrefetchDistance < pairs.size()) {
    for (const std::uint32_t slot : pairs[i + kObjectPrefetchDistance].slots) PrefetchObject(slot);
  }
}

// Looking the body up walks components with dynamic casts, so the answer is kept until a
// body comes or goes or the volume's chain of ancestors changes.
Rigidbody* PhysicsWorld::NearestBody(ColliderProxy& proxy) {
  const Transform* link = &proxy.collider->transform();
  std::size_t depth = 0;
  bool same =
      proxy.bodyEpoch == m_bodyEpoch && proxy.ancestryDepth != ColliderProxy::kAncestryUnknown;
  for (; same && link != nullptr; link = link->parent(), ++depth) {
    same = depth < proxy.ancestryDepth && proxy.ancestry[depth] == link;
  }
  same = same && depth == proxy.ancestryDepth;
  if (same && (proxy.body == nullptr || !proxy.body->destroyRequested())) return proxy.body;
  depth = 0;
  for (link = &proxy.collider->transform(); link != nullptr; link = link->parent(), ++depth) {
    if (depth < ColliderProxy::kAncestryRoom) proxy.ancestry[depth] = link;
  }
  proxy.ancestryDepth = depth <= ColliderProxy::kAncestryRoom ? static_cast<std::uint8_t>(depth)
                                                              : ColliderProxy::kAncestryUnknown;
  proxy.bodyEpoch = m_bodyEpoch;
  Rigidbody* body = proxy.collider->attachedRigidbody();
  return body != nullptr && body->m_world == this ? body : nullptr;
}

void PhysicsWorld::IntegrateBodies(float dt) {
  for (BodyState& state : m_bodies) {
    Rigidbody& body = *state.body;
    if (body.m_isKinematic || !body.gameObject().activeInHierarchy() || body.destroyRequested()) {
      continue;
    }
    if (body.m_useGravity) body.m_velocity += m_gravity * dt;
    glm::vec3 displacement = body.m_velocity * dt;
    if (displacement.y < 0.0f && state.hasVolumes) {
      if (const auto floor = FloorBeneath(body, state.startBounds, displacement)) {
        displacement.y = *floor - state.startBounds.min.y;
        body.m_velocity.y = 0.0f;
      }
    }
    if (displacement == glm::vec3(0.0f)) continue;
    state.displacement = displacement;
    body.transform().Translate(displacement);
  }
}

std::optional<float> PhysicsWorld::FloorBeneath(const Rigidbody& body, const Aabb& bounds,
                                                const glm::vec3& displacement) const {
  const Aabb moved = bounds.Translated(displacement);
  const int layer = body.gameObject().layer();
  std::optional<float> floor;
  for (const std::uint32_t slot : m_solids) {
    const ColliderProxy& solid = m_proxies[slot];
    const float top = solid.bounds.max.y;
    if (top > bounds.min.y + kRestSkin || top <= moved.min.y || (floor && top <= *floor)) continue;
    if (solid.body == &body || m_layers.Ignored(layer, solid.layer)) continue;
    if (moved.OverlapsInXZ(solid.bounds)) floor = top;
  }
  return floor;
}

void PhysicsWorld::MoveBodyVolumes() {
  for (ColliderProxy& proxy : m_proxies) {
    if (!proxy.takesPart || proxy.body == nullptr) {
      proxy.displacement = glm::vec3(0.0f);
      continue;
    }
    proxy.displacement = m_bodies[proxy.body->m_worldIndex].displacement;
    if (proxy.displacement == glm::vec3(0.0f)) continue;
    proxy.box.Translate(proxy.displacement);
    proxy.bounds = proxy.bounds.Merged(proxy.bounds.Translated(proxy.displacement));
  }
}

// No behaviour runs between the refresh of the volumes and here, so what the refresh read of
// them still holds: the contacts are checked on the proxies alone, without a visit to every
// volume in contact.
void PhysicsWorld::FindContacts() {
  m_contacts.DropBroken([this](const ContactPair& pair) { return IntactSinceRefresh(pair); });
  m_broadphase.FindPairs(m_proxies, m_layers, m_candidates);
  m_found.clear();
  for (const SweepAndPrune::Pair& candidate : m_candidates) {
    bool touching = false;
    if (Meet(m_proxies[candidate.first], m_proxies[candidate.second], &touching)) {
      m_found.push_back(MakePair(candidate.first, candidate.second, touching));
    }
  }
  m_contacts.Update(m_found);
}

// The broadphase has checked layers and bodies; touching tells an end-of-step overlap from
// one met only during the move.
bool PhysicsWorld::Meet(const ColliderProxy& a, const ColliderProxy& b, bool* touching) const {
  if (!a.isTrigger && !b.isTrigger) return false;
  if (a.body == b.body) return false;
  *touching = a.box.Overlaps(b.box);
  if (*touching) return true;
  const glm::vec3 relative = a.displacement - b.displacement;
  return relative != glm::vec3(0.0f) && a.box.OverlapsWhileMoving(b.box, relative);
}

ContactPair PhysicsWorld::MakePair(std::uint32_t slotA, std::uint32_t slotB, bool touching) const {
  if (m_proxies[slotA].serial > m_proxies[slotB].serial) std::swap(slotA, slotB);
  const ColliderProxy& a = m_proxies[slotA];
  const ColliderProxy& b = m_proxies[slotB];
  ContactPair pair;
  pair.key = (static_cast<std::uint64_t>(a.serial) << 32) | b.serial;
  pair.slots = {slotA, slotB};
  pair.switchOffs = {a.switchOffs, b.switchOffs};
  pair.touching = touching;
  return pair;
}

bool PhysicsWorld::IntactSinceRefresh(const ContactPair& pair) const {
  for (int side = 0; side < 2; ++side) {
    const ColliderProxy& proxy = m_proxies[pair.slots[side]];
    if (proxy.serial != pair.serial(side) || !proxy.takesPart ||
        proxy.switchOffs != pair.switchOffs[side]) {
      return false;
    }
  }
  return true;
}

bool PhysicsWorld::Intact(const ContactPair& pair) const {
  for (int side = 0; side < 2; ++side) {
    const ColliderProxy& proxy = m_proxies[pair.slots[side]];
    if (proxy.serial != pair.serial(side) || !proxy.collider->takesPart() ||
        proxy.collider->m_switchOffs != pair.switchOffs[side]) {
      return false;
    }
  }
  return true;
}

// Callbacks may register volumes, which can move the proxies: nothing is held across a call.
void PhysicsWorld::Deliver(const std::vector<ContactPair>& pairs, Hook hook) {
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    PrefetchPairsAhead(pairs, i);
    const ContactPair& pair = pairs[i];
    for (int side = 0; side < 2; ++side) {
      Collider& self = *m_proxies[pair.slots[side]].collider;
      Collider& other = *m_proxies[pair.slots[1 - side]].collider;
      const Rigidbody* body = m_proxies[pair.slots[side]].body;
      DeliverTo(self.m_objectReceivers.Of(self.gameObject()), hook, other, pair);
      if (body != nullptr && &body->gameObject() != &self.gameObject()) {
        DeliverTo(self.m_bodyReceivers.Of(body->gameObject()), hook, other, pair);
      }
    }
  }
}

// The list stays put during the calls: only this world refreshes it, between calls.
void PhysicsWorld::DeliverTo(std::span<Behaviour* const> receivers, Hook hook, Collider& other,
                             const ContactPair& pair) {
  for (Behaviour* behaviour : receivers) {
    if (!Intact(pair)) return;
    if (behaviour->isCallable()) (behaviour->*hook)(other);
  }
}

}  // namespace engine
