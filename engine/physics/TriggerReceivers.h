#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/ObjectHandle.h"

namespace engine {

class Behaviour;
class GameObject;

// The behaviours of one object that hear trigger contacts, kept between steps: finding them
// takes a dynamic cast per component, and an object's components rarely change.
class TriggerReceivers {
 public:
  // Receivers the list makes room for when its volume is made, so that the first contact
  // during play does not go to the heap.
  static constexpr std::size_t kFirstRoom = 4;

  TriggerReceivers() { m_behaviours.reserve(kFirstRoom); }

  // The object's behaviours that override a trigger hook, in component order. Looked up again
  // when the object or its components changed: components are only ever appended or removed,
  // so the count and the newest one's handle tell.
  const std::vector<Behaviour*>& Of(const GameObject& object);

 private:
  const GameObject* m_object = nullptr;
  std::size_t m_componentCount = 0;
  ObjectHandle m_newest;
  std::vector<Behaviour*> m_behaviours;
};

}  // namespace engine
