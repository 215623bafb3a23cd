#pragma once

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Prefab;

// The world: owns the game objects, runs the behaviours' hooks phase by phase in creation
// order, carries out destroys and reloads at the end of the frame. Main thread only.
// Changes to the object tree made during a pass are safe: destroys are deferred, and objects
// made during a pass join the lists without being called in that pass.
class Scene {
 public:
  // Fills an empty scene with its objects; run at the first build and at every reload.
  using Builder = std::function<void(Scene&)>;

  explicit Scene(Builder builder = {});
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Runs the builder as one construction: behaviours wake when it has finished.
  void Build();
  // True while Build runs its builder and wakes what it made, so a later object can tell.
  bool isBuilding() const { return m_building; }

  // A new active object at the origin, under parent (nullptr: a root).
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  // A fresh hierarchy from the template, named after it, under parent with its local pose
  // kept; or placed at a world pose. Its behaviours wake after the whole hierarchy exists.
  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, const glm::vec3& position,
                          const glm::quat& rotation, Transform* parent = nullptr);

  // Marks a game object (with its subtree) or a component for destruction at the end of the
  // frame; from now on it gets no per-frame, fixed-step or contact calls. With a delay, the
  // destroy is requested once that many scaled seconds have passed. Transforms cannot be
  // destroyed on their own.
  void Destroy(Object& object, float delaySeconds = 0.0f);
  // Room for count more delayed actions and destroys than wait now: whoever will keep many
  // waiting (a pool's delayed take-backs) makes it at creation, so scheduling allocates nothing.
  void ReserveDelayedActions(std::size_t count);
  // Keeps a root object (and its subtree) alive across reloads; a child is made a root first.
  void DontDestroyOnLoad(GameObject& object);
  // Asks for the scene to be destroyed and built again at the end of this frame. Objects that
  // OnDisable or OnDestroy make while the scene is torn down belong to the old scene: they are
  // destroyed too, with their own hooks, in further passes (a warning names them), unless they
  // are kept alive across loads. A teardown still making objects after a fixed number of
  // passes frees the rest without hooks and logs an error naming them.
  void RequestReload() { m_reloadRequested = true; }
  // Whether a reload waits for the end of this frame.
  bool reloadRequested() const { return m_reloadRequested; }

  // The first active one, in creation order.
  template <class T>
  T* FindObjectOfType() const;
  // Every active one, in creation order.
  template <class T>
  std::vector<T*> FindObjectsOfType() const;
  // Calls visit(T&) for every active one, in creation order, allocating nothing: play looks
  // objects up without building a list. visit must not create objects.
  template <class T, class Visit>
  void ForEachObjectOfType(Visit&& visit) const;
  // The first active object with the name, or nullptr.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;

  std::size_t objectCount() const { return m_objects.size(); }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return m_objects; }

  // Frame passes, driven by the application loop in this order.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  // Runs the delayed actions that are due after scaledSeconds more of scaled time.
  void RunDelayedActions(float scaledSeconds);
  void RunLateUpdate();
  // Carries out the destroys requested during the frame (objects that their hooks make under
  // objects going go with them, with a warning), then a requested reload.
  void EndFrame();
  // OnApplicationQuit for every behaviour, then everything is destroyed with its hooks, by the
  // reload's teardown passes; objects kept alive across loads go too, made during them or not.
  void Quit();

  // Lets behaviours schedule actions bound to their lifetime (see Behaviour::RunAfter).
  void ScheduleAction(Behaviour& owner, float delaySeconds, std::function<void()> action);

 private:
  friend class Behaviour;
  friend class GameObject;

  struct DelayedAction {
    Ref<Object> owner;
    Behaviour* behaviour;  // null for a delayed destroy
    std::uint32_t disableCount;
    double due;
    std::function<void()> action;
  };

  // While one is alive, new behaviours wait; the outermost one wakes them in creation order.
  class Construction {
   public:
    explicit Construction(Scene& scene);
    ~Construction();

   private:
    Scene& m_scene;
  };

  void RegisterBehaviour(Behaviour& behaviour);
  void QueueStart(Behaviour& behaviour);
  void WakeConstructed();
  void RequestDestroy(GameObject& object);
  void RequestDestroy(Component& component);
  void TearDown(GameObject& object);
  void TearDown(Behaviour& behaviour);
  void RunDestroyQueue();
  void CarryOutDestroys();
  void FreeMarked();
  // What a destroy in passes takes besides what was asked for: the objects that hooks made under
  // objects going (every pass takes those), and at a reload every root not kept alive across
  // loads, at the quit every root.
  enum class Sweep { Orphans, Reload, Quit };
  // Destroys what the sweep takes, again while the hooks of a pass make more, from pass first
  // on; after the last pass, what is left goes without hooks.
  void DestroyInPasses(Sweep sweep, int first);
  // The tops of what a sweep still has to take, in creation order.
  std::vector<GameObject*> ObjectsLeftToDestroy(Sweep sweep) const;
  // How a warning about a sweep's passes names the moment.
  static const char* SweepOccasion(Sweep sweep);
  // Marks the subtree for freeing without its hooks.
  void Discard(GameObject& object);
  template <class F>
  void RunPhase(std::vector<Behaviour*>& phase, F call);

  Builder m_builder;
  std::vector<std::unique_ptr<GameObject>> m_objects;
  std::vector<Behaviour*> m_fixedUpdate;
  std::vector<Behaviour*> m_update;
  std::vector<Behaviour*> m_lateUpdate;
  std::vector<Behaviour*> m_startQueue;
  std::vector<Behaviour*> m_awaitingWake;
  std::vector<Object*> m_destroyQueue;
  std::vector<DelayedAction> m_delayedActions;
  double m_clock = 0.0;
  int m_constructionDepth = 0;
  bool m_reloadRequested = false;
  bool m_building = false;
  bool m_freeNeeded = false;
};

template <class T>
T* Scene::FindObjectOfType() const {
  for (const auto& object : m_objects) {
    if (!object->activeInHierarchy() || object->destroyRequested()) continue;
    if (T* match = object->GetComponent<T>()) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType() const {
  std::vector<T*> found;
  ForEachObjectOfType<T>([&found](T& match) { found.push_back(&match); });
  return found;
}

template <class T, class Visit>
void Scene::ForEachObjectOfType(Visit&& visit) const {
  for (const auto& object : m_objects) {
    if (!object->activeInHierarchy() || object->destroyRequested()) continue;
    for (const auto& component : object->components()) {
      if (auto* match = dynamic_cast<T*>(component.get())) visit(*match);
    }
  }
}

}  // namespace engine
