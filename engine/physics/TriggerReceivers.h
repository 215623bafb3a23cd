#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/ObjectHandle.h"

namespace engine {

class Behaviour;
class GameObject;

// The behaviours of one object that hear trigger contacts, kept between steps: finding them
// takes a dynamic cast per component, and an object's components rarely change.
class TriggerReceivers {
 public:
  // Receivers held in place, beside the volume: a contact's delivery reads no other memory for
  // them, and the first contact during play does not go to the heap.
  static constexpr std::size_t kInPlace = 4;

  // The object's behaviours that override a trigger hook, in component order. Looked up again
  // when the object or its components changed: components are only ever appended or removed,
  // so the count and the newest one's handle tell. Valid until the next call.
  std::span<Behaviour* const> Of(const GameObject& object);

 private:
  void Collect(const GameObject& object);

  const GameObject* m_object = nullptr;
  std::size_t m_componentCount = 0;
  ObjectHandle m_newest;
  std::array<Behaviour*, kInPlace> m_inPlace{};
  std::size_t m_count = 0;
  // Every receiver, when there are more than kInPlace.
  std::vector<Behaviour*> m_many;
};

}  // namespace engine
