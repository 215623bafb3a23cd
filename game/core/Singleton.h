#pragma once

#include <mutex>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/SingletonRegistry.h"
#include "game/core/TypeName.h"

namespace game {

// The lazy scene singleton every manager derives from (class DPManager : public
// Singleton<DPManager>): code reaches a manager as DPManager::Instance() without wiring.
// A manager placed in the scene is found and lives and dies with the scene; one the scene
// lacks is made on first use on a holder object "<Type> (Singleton)" that survives scene
// loads. Derived classes that override OnApplicationQuit call this one too.
template <class T>
class Singleton : public engine::Behaviour {
 public:
  // The active scene's T, made on a holder object when there is none; nullptr (with a
  // warning) once the application has begun to quit, or when no scene runs. Main thread.
  static T* Instance();

  // Marks T as shutting down: from now on Instance returns nullptr.
  void OnApplicationQuit() override { SingletonRegistry::MarkShuttingDown(m_ShuttingDown); }

 protected:
  Singleton() = default;

 private:
  static T* FindOrCreate(engine::Scene& scene);

  static inline bool m_ShuttingDown = false;
  // Recursive: the Awake of a newly made T may ask for Instance again.
  static inline std::recursive_mutex m_Lock;
  static inline engine::Ref<T> m_Instance;
};

template <class T>
T* Singleton<T>::Instance() {
  if (m_ShuttingDown) {
    engine::Log::Warning("[Singleton] Instance '" + std::string(TypeName<T>) +
                         "' already destroyed. Returning null.");
    return nullptr;
  }
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  if (m_Instance) return m_Instance.Get();
  engine::Scene* scene = engine::SceneManager::activeScene();
  if (scene == nullptr) return nullptr;
  m_Instance = FindOrCreate(*scene);
  return m_Instance.Get();
}

template <class T>
T* Singleton<T>::FindOrCreate(engine::Scene& scene) {
  if (T* found = scene.FindObjectOfType<T>()) return found;
  engine::GameObject& holder = scene.CreateGameObject(std::string(TypeName<T>) + " (Singleton)");
  T& made = holder.AddComponent<T>();
  scene.DontDestroyOnLoad(holder);
  return &made;
}

}  // namespace game
