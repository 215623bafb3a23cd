#include "engine/core/Scene.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"

namespace engine {

Scene::Construction::Construction(Scene& scene) : m_scene(scene) {
  ++m_scene.m_constructionDepth;
}

Scene::Construction::~Construction() {
  if (--m_scene.m_constructionDepth == 0) m_scene.WakeConstructed();
}

Scene::Scene(Builder builder) : m_builder(std::move(builder)) {
}

// Without Quit the objects go without hooks: the systems they would call may already be gone.
Scene::~Scene() = default;

void Scene::Build() {
  if (!m_builder) return;
  m_building = true;
  {
    Construction construction(*this);
    m_builder(*this);
  }
  m_building = false;
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
  m_objects.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  GameObject& object = *m_objects.back();
  if (parent != nullptr) object.transform().SetParent(parent, false);
  return object;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Transform* parent) {
  Construction construction(*this);
  GameObject& root = prefab.m_build(*this);
  root.SetName(prefab.name());
  root.m_prefab = &prefab;
  if (parent != nullptr) root.transform().SetParent(parent, false);
  return root;
}

GameObject& Scene::Instantiate(const Prefab& prefab, const glm::vec3& position,
                               const glm::quat& rotation, Transform* parent) {
  Construction construction(*this);
  GameObject& root = Instantiate(prefab, parent);
  root.transform().SetPositionAndRotation(position, rotation);
  return root;
}

void Scene::RegisterBehaviour(Behaviour& behaviour) {
  const std::uint8_t hooks = behaviour.hooks();
  if (hooks & Behaviour::kFixedUpdate) m_fixedUpdate.push_back(&behaviour);
  if (hooks & Behaviour::kUpdate) m_update.push_back(&behaviour);
  if (hooks & Behaviour::kLateUpdate) m_lateUpdate.push_back(&behaviour);
  if (m_constructionDepth > 0) {
    behaviour.m_inConstruction = true;
    m_awaitingWake.push_back(&behaviour);
    return;
  }
  behaviour.RefreshActivation();
}

void Scene::QueueStart(Behaviour& behaviour) {
  if (behaviour.m_startQueued) return;
  behaviour.m_startQueued = true;
  m_startQueue.push_back(&behaviour);
}

void Scene::WakeConstructed() {
  // Awake may build more objects, which starts a construction of its own: take the list.
  std::vector<Behaviour*> waking;
  waking.swap(m_awaitingWake);
  for (Behaviour* behaviour : waking) behaviour->m_inConstruction = false;
  for (Behaviour* behaviour : waking) behaviour->RefreshActivation();
}

void Scene::Destroy(Object& object, float delaySeconds) {
  if (delaySeconds > 0.0f) {
    Object* target = &object;
    m_delayedActions.push_back({Ref<Object>(target), nullptr, 0, m_clock + delaySeconds,
                                [this, target] { Destroy(*target); }});
    return;
  }
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    RequestDestroy(*gameObject);
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    RequestDestroy(*component);
  }
}

void Scene::RequestDestroy(GameObject& object) {
  if (object.m_destroyRequested) return;
  // Only the top of a destroyed subtree is queued; its tear-down walks the rest. A child made
  // under a parent whose tear-down has already walked its subtree is a top of its own.
  const Transform* parent = object.transform().parent();
  if (parent == nullptr || !parent->gameObject().m_destroyRequested ||
      parent->gameObject().m_pendingFree) {
    m_destroyQueue.push_back(&object);
  }
  object.m_destroyRequested = true;
  for (const auto& component : object.m_components) component->m_destroyRequested = true;
  for (Transform* child : object.transform().children()) RequestDestroy(child->gameObject());
}

void Scene::RequestDestroy(Component& component) {
  if (dynamic_cast<Transform*>(&component) != nullptr) {
    Log::Error("Destroy: the transform of '" + component.gameObject().name() +
               "' goes only with its object");
    return;
  }
  if (component.m_destroyRequested) return;
  component.m_destroyRequested = true;
  m_destroyQueue.push_back(&component);
}

void Object::Destroy(Object* object, float delaySeconds) {
  if (object == nullptr) return;
  Scene* scene = nullptr;
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    scene = &gameObject->scene();
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    scene = &component->gameObject().scene();
  }
  if (scene != nullptr) scene->Destroy(*object, delaySeconds);
}

void Scene::DontDestroyOnLoad(GameObject& object) {
  if (object.transform().parent() != nullptr) object.transform().SetParent(nullptr, true);
  object.m_survivesLoads = true;
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& object : m_objects) {
    if (object->activeInHierarchy() && !object->destroyRequested() && object->name() == name) {
      return object.get();
    }
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& object : m_objects) {
    if (object->activeInHierarchy() && !object->destroyRequested() && object->CompareTag(tag)) {
      return object.get();
    }
  }
  return nullptr;
}

template <class F>
void Scene::RunPhase(std::vector<Behaviour*>& phase, F call) {
  // Behaviours added during the pass are not called in it; indexes survive reallocation.
  const std::size_t count = phase.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = phase[i];
    if (behaviour->isCallable()) call(*behaviour);
  }
}

void Scene::RunStarts() {
  // Starts that make objects queue more starts; those run in this same pass.
  for (std::size_t i = 0; i < m_startQueue.size(); ++i) m_startQueue[i]->RunStart();
  m_startQueue.clear();
}

void Scene::RunFixedUpdate() {
  RunPhase(m_fixedUpdate, [](Behaviour& behaviour) { behaviour.FixedUpdate(); });
}

void Scene::RunUpdate() {
  RunPhase(m_update, [](Behaviour& behaviour) { behaviour.Update(); });
}

void Scene::RunLateUpdate() {
  RunPhase(m_lateUpdate, [](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void Scene::ReserveDelayedActions(std::size_t count) {
  m_delayedActions.reserve(m_delayedActions.size() + count);
}

void Scene::ScheduleAction(Behaviour& owner, float delaySeconds, std::function<void()> action) {
  m_delayedActions.push_back({Ref<Object>(&owner), &owner, owner.disableCount(),
                              m_clock + std::max(delaySeconds, 0.0f), std::move(action)});
}

namespace {

// A delayed action lives only as long as its owner, and a behaviour's as long as it stays
// enabled without a break.
bool OwnerStillHolds(const Ref<Object>& owner, const Behaviour* behaviour,
                     std::uint32_t disableCount) {
  const Object* object = owner.Get();
  if (object == nullptr || object->destroyRequested()) return false;
  return behaviour == nullptr ||
         (behaviour->isActiveAndEnabled() && behaviour->disableCount() == disableCount);
}

}  // namespace

void Scene::RunDelayedActions(float scaledSeconds) {
  m_clock += scaledSeconds;
  // Actions scheduled by actions wait for the next pass, so a zero delay cannot loop.
  const std::size_t count = m_delayedActions.size();
  for (std::size_t i = 0; i < count; ++i) {
    DelayedAction& entry = m_delayedActions[i];
    if (entry.due > m_clock || !entry.action) continue;
    std::function<void()> action = std::move(entry.action);
    entry.action = nullptr;
    if (OwnerStillHolds(entry.owner, entry.behaviour, entry.disableCount)) action();
  }
  std::erase_if(m_delayedActions, [](const DelayedAction& entry) {
    return !entry.action || !OwnerStillHolds(entry.owner, entry.behaviour, entry.disableCount);
  });
}

void Scene::TearDown(Behaviour& behaviour) {
  if (behaviour.m_tornDown) return;
  behaviour.m_tornDown = true;
  behaviour.RefreshActivation();
  if (behaviour.m_awoken) behaviour.OnDestroy();
}

void Scene::TearDown(GameObject& object) {
  if (object.m_pendingFree) return;
  object.m_pendingFree = true;
  m_freeNeeded = true;
  for (std::size_t i = 0; i < object.m_components.size(); ++i) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(object.m_components[i].get())) {
      TearDown(*behaviour);
    }
  }
  const auto& children = object.transform().children();
  for (std::size_t i = 0; i < children.size(); ++i) TearDown(children[i]->gameObject());
}

void Scene::RunDestroyQueue() {
  // Hooks run here may ask for more destroys; they are carried out in this same pass.
  for (std::size_t i = 0; i < m_destroyQueue.size(); ++i) {
    Object* object = m_destroyQueue[i];
    m_freeNeeded = true;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
      TearDown(*gameObject);
    } else if (auto* behaviour = dynamic_cast<Behaviour*>(object)) {
      TearDown(*behaviour);
    }
  }
  m_destroyQueue.clear();
}

void Scene::CarryOutDestroys() {
  if (m_destroyQueue.empty()) return;
  const std::size_t objectsBefore = m_objects.size();
  RunDestroyQueue();
  // A hook that made an object under one going would leave it with a freed parent.
  if (m_objects.size() != objectsBefore) DestroyInPasses(Sweep::Orphans, 2);
  if (m_freeNeeded) FreeMarked();
}

void Scene::FreeMarked() {
  m_freeNeeded = false;
  const auto gone = [](const Behaviour* behaviour) { return behaviour->destroyRequested(); };
  std::erase_if(m_fixedUpdate, gone);
  std::erase_if(m_update, gone);
  std::erase_if(m_lateUpdate, gone);
  std::erase_if(m_startQueue, gone);
  for (const auto& object : m_objects) {
    if (object->m_pendingFree) {
      Transform* parent = object->transform().parent();
      if (parent != nullptr && !parent->gameObject().m_pendingFree) {
        object->transform().DetachFromParent();
      }
      continue;
    }
    std::erase_if(object->m_components, [](const std::unique_ptr<Component>& component) {
      return component->destroyRequested();
    });
  }
  std::erase_if(m_objects,
                [](const std::unique_ptr<GameObject>& object) { return object->m_pendingFree; });
}

namespace {

// Passes of a teardown that run hooks; a teardown needs a second one only when hooks made
// objects, and more only when the objects so made make more.
constexpr int kTeardownPasses = 8;
// Enough to find the behaviour that makes them, without a line the length of the scene.
constexpr std::size_t kNamesPerLine = 5;

std::string NamesOf(const std::vector<GameObject*>& objects) {
  std::string names;
  for (std::size_t i = 0; i < objects.size() && i < kNamesPerLine; ++i) {
    if (i > 0) names += ", ";
    names += "'" + objects[i]->name() + "'";
  }
  if (objects.size() > kNamesPerLine) {
    names += " and " + std::to_string(objects.size() - kNamesPerLine) + " more";
  }
  return names;
}

}  // namespace

std::vector<GameObject*> Scene::ObjectsLeftToDestroy(Sweep sweep) const {
  // Nothing is freed before the passes are done, so every parent read here is whole.
  std::vector<GameObject*> left;
  for (const auto& object : m_objects) {
    if (object->m_pendingFree) continue;
    const Transform* parent = object->transform().parent();
    const bool taken = parent != nullptr ? parent->gameObject().m_pendingFree
                                         : sweep == Sweep::Quit ||
                                               (sweep == Sweep::Reload && !object->m_survivesLoads);
    if (taken) left.push_back(object.get());
  }
  return left;
}

void Scene::Discard(GameObject& object) {
  object.m_pendingFree = true;
  object.m_destroyRequested = true;
  for (const auto& component : object.m_components) component->m_destroyRequested = true;
  for (Transform* child : object.transform().children()) Discard(child->gameObject());
  m_freeNeeded = true;
}

const char* Scene::SweepOccasion(Sweep sweep) {
  switch (sweep) {
    case Sweep::Orphans:
      return "objects were destroyed at the end of a frame";
    case Sweep::Reload:
      return "the scene was torn down for a reload";
    case Sweep::Quit:
      break;
  }
  return "the scene was torn down for the quit";
}

void Scene::DestroyInPasses(Sweep sweep, int first) {
  std::vector<GameObject*> left = ObjectsLeftToDestroy(sweep);
  int pass = first;
  for (; pass <= kTeardownPasses && !left.empty(); ++pass) {
    if (pass > 1) {
      Log::Warning(std::string("Scene: OnDisable/OnDestroy made objects while ") +
                   SweepOccasion(sweep) + "; destroying them in pass " + std::to_string(pass) +
                   ": " + NamesOf(left));
    }
    for (GameObject* object : left) RequestDestroy(*object);
    RunDestroyQueue();
    left = ObjectsLeftToDestroy(sweep);
  }
  if (left.empty()) return;
  // Any hook run now may make one more object, so what is left goes without hooks. Refusing to
  // create is no way out (creation hands back the new object), and keeping the objects would
  // carry them on with a freed parent or into the next scene.
  Log::Error(std::string("Scene: objects were still being made after ") +
             std::to_string(kTeardownPasses) + " passes while " + SweepOccasion(sweep) +
             "; freed without OnDisable/OnDestroy: " + NamesOf(left));
  for (GameObject* object : left) Discard(*object);
}

void Scene::EndFrame() {
  CarryOutDestroys();
  if (!m_reloadRequested) return;
  m_reloadRequested = false;
  DestroyInPasses(Sweep::Reload, 1);
  if (m_freeNeeded) FreeMarked();
  Build();
}

void Scene::Quit() {
  for (std::size_t i = 0; i < m_objects.size(); ++i) {
    const auto& components = m_objects[i]->m_components;
    for (std::size_t c = 0; c < components.size(); ++c) {
      auto* behaviour = dynamic_cast<Behaviour*>(components[c].get());
      if (behaviour != nullptr && behaviour->m_awoken) behaviour->OnApplicationQuit();
    }
  }
  DestroyInPasses(Sweep::Quit, 1);
  if (m_freeNeeded) FreeMarked();
  m_delayedActions.clear();
}

}  // namespace engine
