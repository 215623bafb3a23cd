/*
 * Builds a game object around its transform, owns its components and carries changes of activity
 * down the hierarchy. SetActive changes the object's own flag; RefreshActiveInHierarchy combines
 * it with the parent's state, tells the behaviours and then goes on to the children.
 */
#include "engine/core/GameObject.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : m_scene(&scene), m_name(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  // The raw pointer is taken before the move below; m_components owns the transform, which is
  // always its first entry.
  m_transform = transform.get();
  m_transform->m_gameObject = this;
  m_components.push_back(std::move(transform));
}

GameObject& GameObject::CreateChild(std::string name, const glm::vec3& localPosition) {
  GameObject& child = m_scene->CreateGameObject(std::move(name), &transform());
  child.transform().SetLocalPosition(localPosition);
  return child;
}

// Components go first, while the object they point at is still whole.
GameObject::~GameObject() {
  m_components.clear();
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("GameObject.SetLayer: layer " + std::to_string(layer) + " of '" + m_name +
               "' is outside 0..31");
    return;
  }
  m_layer = layer;
}

void GameObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  RefreshActiveInHierarchy();
}

GameObject* GameObject::parentObject() const {
  Transform* parent = m_transform->parent();
  return parent != nullptr ? &parent->gameObject() : nullptr;
}

void GameObject::RefreshActiveInHierarchy() {
  const GameObject* parent = parentObject();
  const bool active = m_activeSelf && (parent == nullptr || parent->m_activeInHierarchy);
  // An unchanged result ends the walk here: activating a child under an inactive parent reaches
  // neither its behaviours nor its own children.
  if (active == m_activeInHierarchy) return;
  // Stored before any hook runs, because the behaviours and the children below read this flag to
  // work out their own state.
  m_activeInHierarchy = active;
  // Indexes, not iterators: a hook may add components or children while this runs.
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(m_components[i].get())) {
      behaviour->RefreshActivation();
    }
  }
  const auto& children = m_transform->children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    children[i]->gameObject().RefreshActiveInHierarchy();
  }
}

// The order matters: the back pointer is set first so OnAttached can use gameObject(), and the
// behaviour is registered with the scene only once it is owned and attached. The reference stays
// good after the move, since only the pointer changes hands.
void GameObject::AttachComponent(std::unique_ptr<Component> component, Behaviour* behaviour) {
  component->m_gameObject = this;
  Component& attached = *component;
  m_components.push_back(std::move(component));
  attached.OnAttached();
  if (behaviour != nullptr) m_scene->RegisterBehaviour(*behaviour);
}

}  // namespace engine
