/*
 * Caches which behaviours of an object hear triggers. Of compares the object, its component count
 * and its newest handle with the last lookup, and runs Collect only when one differs.
 */
#include "engine/physics/TriggerReceivers.h"

#include "engine/core/GameObject.h"

namespace engine {

std::span<Behaviour* const> TriggerReceivers::Of(const GameObject& object) {
  const auto& components = object.components();
  // The object must have at least one component, as back() on an empty list is undefined.
  const ObjectHandle newest = components.back()->handle();
  if (&object != m_object || components.size() != m_componentCount || newest != m_newest) {
    m_object = &object;
    m_componentCount = components.size();
    m_newest = newest;
    Collect(object);
  }
  if (m_count > kInPlace) return m_many;
  return std::span<Behaviour* const>(m_inPlace.data(), m_count);
}

void TriggerReceivers::Collect(const GameObject& object) {
  m_count = 0;
  m_many.clear();
  for (const auto& component : object.components()) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour == nullptr || (behaviour->hooks() & Behaviour::kTriggers) == 0) continue;
    if (m_count < kInPlace) {
      m_inPlace[m_count] = behaviour;
    } else {
      // The fifth receiver moves the list to m_many: the four in place are copied first, which
      // keeps component order.
      if (m_count == kInPlace) m_many.assign(m_inPlace.begin(), m_inPlace.end());
      m_many.push_back(behaviour);
    }
    ++m_count;
  }
}

}  // namespace engine
