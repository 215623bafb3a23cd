#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

namespace engine {

class Collider;
class Scene;

// A component with an enabled flag and the engine's lifecycle hooks.
//
// The lifecycle contract. Every hook runs on the main thread; within one phase the behaviours
// run in creation order (the order of AddComponent calls), so a run is deterministic.
// - Awake: once, when the behaviour first finds its object active in the hierarchy: right
//   after AddComponent, or, when it was added inside a construction (a scene build or a
//   prefab instantiation), after the whole construction has finished, so it sees its fields
//   and its siblings. A behaviour on an inactive object wakes when the object first becomes
//   active. Awake runs even when the behaviour is disabled.
// - OnEnable: right after Awake when enabled, and whenever the behaviour becomes enabled and
//   active in the hierarchy again (SetEnabled(true), or the object or an ancestor activated).
//   It runs after the state change: activeAndEnabled() is already true.
// - Start: once, before the behaviour's first FixedUpdate or Update, in the first frame in
//   which it is enabled and active. A behaviour created during a frame's Update starts in the
//   next frame.
// - FixedUpdate: each fixed step, before bodies integrate and contacts are delivered.
// - OnTriggerEnter/Stay/Exit: after each fixed step's integration, for contacts of volumes of
//   this object (and of volumes on children of this object's body).
// - Update: each frame, after the fixed steps. LateUpdate: each frame, after the tweens and
//   the animators have run.
// - OnDisable: when the behaviour stops being enabled and active in the hierarchy (disabled,
//   object or ancestor deactivated, or destroyed). It runs after the state change.
// - OnDestroy: when a destroy is carried out at the end of the frame, after OnDisable, for
//   behaviours that were awoken. From the moment the destroy is requested the behaviour gets
//   no further per-frame, fixed-step or contact calls.
//   When a reload or the quit tears the scene down, objects these two hooks make are torn down
//   as well, with their own hooks (objects kept alive across loads stay on a reload); a
//   teardown that keeps making objects is cut off, and the rest is freed without hooks.
// - OnApplicationQuit: when the application quits, before the scene is torn down.
// Hooks are public so the engine can tell at AddComponent which ones a class overrides; only
// those are dispatched. Overrides must be public too.
class Behaviour : public Component {
 public:
  // Bits of the hooks a class overrides; filled by GameObject::AddComponent.
  enum Hook : std::uint8_t {
    kFixedUpdate = 1 << 0,
    kUpdate = 1 << 1,
    kLateUpdate = 1 << 2,
    kTriggers = 1 << 3,
  };

  bool enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool isActiveAndEnabled() const { return m_activeAndEnabled; }

  // Runs the action after the given seconds of scaled time, unless this behaviour is disabled or
  // destroyed first (then the action is dropped). Actions that capture at most two pointers
  // allocate nothing.
  void RunAfter(float seconds, std::function<void()> action);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

  // True when the engine may call the per-frame, fixed-step and contact hooks.
  bool isCallable() const { return m_started && m_activeAndEnabled && !destroyRequested(); }
  std::uint8_t hooks() const { return m_hooks; }
  // Counts the times this behaviour was disabled; delayed actions compare it to know they
  // were dropped.
  std::uint32_t disableCount() const { return m_disableCount; }

 private:
  friend class GameObject;
  friend class Scene;

  // Re-evaluates awake and enabled state after a change of flags; sends the hooks.
  void RefreshActivation();
  void RunStart();

  std::uint32_t m_disableCount = 0;
  std::uint8_t m_hooks = 0;
  bool m_enabled = true;
  bool m_activeAndEnabled = false;
  bool m_awoken = false;
  bool m_started = false;
  bool m_startQueued = false;
  bool m_inConstruction = false;
  bool m_tornDown = false;
};

}  // namespace engine
