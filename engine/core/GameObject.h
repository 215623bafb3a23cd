#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Prefab;
class Scene;

// A thing in a scene: a name, a tag, a layer, an active flag, a transform and components.
// Game objects are made and owned by their scene (Scene::CreateGameObject, Instantiate).
class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  const std::string& tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_tag == tag; }
  // 0..31; the physics layer matrix decides which layers meet.
  int layer() const { return m_layer; }
  void SetLayer(int layer);

  bool activeSelf() const { return m_activeSelf; }
  // Active itself and every ancestor active.
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  // Sends OnEnable / OnDisable to the behaviours of this object and its descendants whose
  // active-and-enabled state changes, parents before children, after the change is made.
  void SetActive(bool active);

  Transform& transform() { return *m_transform; }
  const Transform& transform() const { return *m_transform; }
  Scene& scene() const { return *m_scene; }
  // A new object of the scene under this one, at a local position.
  GameObject& CreateChild(std::string name, const glm::vec3& localPosition = glm::vec3(0.0f));
  // The template this object was instantiated from (roots of instances only), or nullptr.
  const Prefab* prefab() const { return m_prefab; }

  // Adds a component constructed from the arguments. A behaviour on an object active in the
  // hierarchy gets Awake and OnEnable now, or at the end of the running construction.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);

  // The first component of type T (or implementing T), or nullptr. Includes the transform.
  template <class T>
  T* GetComponent() const;
  // Depth first from this object; inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Appends to out instead of making a vector.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  // This object, then its ancestors; active objects only.
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

 private:
  friend class Scene;
  friend class Transform;

  GameObject(Scene& scene, std::string name);

  // Sets the component's object, stores it and lets the scene register and wake it.
  void AttachComponent(std::unique_ptr<Component> component, Behaviour* behaviour);
  void OnParentChanged() { RefreshActiveInHierarchy(); }
  void RefreshActiveInHierarchy();
  GameObject* parentObject() const;

  template <class T>
  static std::uint8_t HooksOf();
  template <class T>
  bool AppendComponents(std::vector<T*>* out, bool includeInactive, T** first) const;

  Scene* m_scene;
  std::string m_name;
  std::string m_tag = "Untagged";
  Transform* m_transform;
  std::vector<std::unique_ptr<Component>> m_components;
  const Prefab* m_prefab = nullptr;
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  bool m_survivesLoads = false;
  bool m_pendingFree = false;
};

template <class T>
std::uint8_t GameObject::HooksOf() {
  using Hook = void (Behaviour::*)();
  using TriggerHook = void (Behaviour::*)(Collider&);
  std::uint8_t hooks = 0;
  if (!std::is_same_v<decltype(&T::FixedUpdate), Hook>) hooks |= Behaviour::kFixedUpdate;
  if (!std::is_same_v<decltype(&T::Update), Hook>) hooks |= Behaviour::kUpdate;
  if (!std::is_same_v<decltype(&T::LateUpdate), Hook>) hooks |= Behaviour::kLateUpdate;
  if (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook> ||
      !std::is_same_v<decltype(&T::OnTriggerStay), TriggerHook> ||
      !std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>) {
    hooks |= Behaviour::kTriggers;
  }
  return hooks;
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *component;
  Behaviour* behaviour = nullptr;
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    behaviour = &added;
    behaviour->m_hooks = HooksOf<T>();
  }
  AttachComponent(std::move(component), behaviour);
  return added;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : m_components) {
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

// Walks the subtree depth first; stops at the first match when first is given.
template <class T>
bool GameObject::AppendComponents(std::vector<T*>* out, bool includeInactive, T** first) const {
  if (!includeInactive && !m_activeInHierarchy) return false;
  for (const auto& component : m_components) {
    if (auto* match = dynamic_cast<T*>(component.get())) {
      if (first != nullptr) {
        *first = match;
        return true;
      }
      out->push_back(match);
    }
  }
  for (const Transform* child : m_transform->children()) {
    if (child->gameObject().AppendComponents(out, includeInactive, first)) return true;
  }
  return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  AppendComponents<T>(nullptr, includeInactive, &found);
  return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  AppendComponents<T>(&out, includeInactive, nullptr);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  GetComponentsInChildren(found, includeInactive);
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* object = this; object != nullptr; object = object->parentObject()) {
    if (!object->m_activeInHierarchy) continue;
    if (T* match = object->GetComponent<T>()) return match;
  }
  return nullptr;
}

}  // namespace engine
