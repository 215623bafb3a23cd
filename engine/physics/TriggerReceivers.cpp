#include "engine/physics/TriggerReceivers.h"

#include "engine/core/GameObject.h"

namespace engine {

const std::vector<Behaviour*>& TriggerReceivers::Of(const GameObject& object) {
  const auto& components = object.components();
  const ObjectHandle newest = components.back()->handle();
  if (&object == m_object && components.size() == m_componentCount && newest == m_newest) {
    return m_behaviours;
  }
  m_object = &object;
  m_componentCount = components.size();
  m_newest = newest;
  m_behaviours.clear();
  for (const auto& component : components) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour != nullptr && (behaviour->hooks() & Behaviour::kTriggers) != 0) {
      m_behaviours.push_back(behaviour);
    }
  }
  return m_behaviours;
}

}  // namespace engine
