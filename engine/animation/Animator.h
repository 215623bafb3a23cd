#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationBindings.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Avatar.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/ReportedNames.h"

namespace engine {

class Transform;

// Plays an AnimatorController on its object's hierarchy: keeps the parameter values and the
// playing state, fires clip events into registered handlers and writes the pose.
//
// It is not a per-frame behaviour: AnimationSystem::AdvanceAll moves it on once a frame, after
// the tweens and before LateUpdate. Each advance, when enabled on an active object:
// 1. outside a cross-fade, the first transition that passes (any-state ones first, then the
//    state's, in the order added) starts and consumes the triggers it tests; a transition with
//    no duration switches at once, so the new state plays from this advance on;
// 2. the state's time moves by the frame's seconds times speed() times the state's speed
//    (during a cross-fade both states move, and the fade by the seconds times speed());
// 3. the events that the time passed fire, in clip order; during a cross-fade only those of
//    the state being entered: a state that is being left fires none;
// 4. a finished cross-fade ends, and the pose is written (blended during a cross-fade).
// Transitions are not tried during a cross-fade; triggers set meanwhile wait for its end. An
// exit time reached in one advance lets its transition start in the next.
// Disabled, on an inactive object or being destroyed, it neither advances nor writes; an event
// handler that disables, destroys or replays it (Play, a new controller) ends the advance at
// once, before the pose is written.
class Animator final : public Behaviour {
 public:
  ~Animator() override;

  // The state machine to play, shared. Parameters take their defaults and the default state
  // starts from its beginning; the clips are bound at the next advance. Null stops animating.
  void SetRuntimeController(std::shared_ptr<AnimatorController> controller);
  const std::shared_ptr<AnimatorController>& runtimeController() const { return m_controller; }

  // Where the humanoid bones sit below this object; clips are bound again at the next advance.
  void SetAvatar(Avatar avatar);
  const Avatar& avatar() const { return m_avatar; }
  // The bone's transform through the avatar, or nullptr when it is unmapped or missing.
  Transform* GetBoneTransform(HumanBodyBones bone) const;
  // Binds the clips again at the next advance, taking the transforms' local values at that
  // moment as the rest pose; for a hierarchy that changed after the first advance.
  void Rebind() { m_bindingsDirty = true; }

  // Multiplier of every state's pace and of cross-fades; 0 or more (negative counts as 0).
  float speed() const { return m_speed; }
  void SetSpeed(float speed);

  // Parameter values. An unknown name or a parameter of another kind logs a warning and changes
  // nothing; the getters then give false or 0.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  // Sets the trigger; it stays set until a transition that tests it fires, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Jumps to the state now, at normalizedTime plays of its clip, ending any cross-fade; events
  // from that time on fire from the next advance. An unknown name logs a warning.
  void Play(std::string_view stateName, float normalizedTime = 0.0f);

  // The playing state; during a cross-fade the state being left. Empty without a controller.
  std::string_view GetCurrentStateName() const;
  bool IsInState(std::string_view stateName) const { return GetCurrentStateName() == stateName; }
  bool IsInTransition() const { return m_next.state >= 0; }
  // Plays of the current state's clip so far: 0.5 halfway through the first, 2.25 a quarter
  // into the third; 1 for a state whose clip has no length.
  float normalizedTime() const { return NormalizedTime(m_current); }

  // Runs action each time a clip event named eventName fires, while owner exists and is not
  // being destroyed. Handlers of one name run in the order added. An event without a live
  // handler logs a warning.
  void AddEventHandler(std::string eventName, Behaviour& owner, std::function<void()> action);
  // The same, calling owner's operation: AddEventHandler("StopEvolve", medusa,
  // &MedusaController::StopEvolve).
  template <class B>
  void AddEventHandler(std::string eventName, B& owner, void (B::*operation)()) {
    AddEventHandler(std::move(eventName), owner, [&owner, operation] { (owner.*operation)(); });
  }

 protected:
  void OnAttached() override;

 private:
  friend class AnimationSystem;

  // A state being played: its index, seconds of play and whether the events at exactly that
  // time are still to fire (true on entry).
  struct Playback {
    int state = -1;
    double time = 0.0;
    bool fresh = true;
  };
  struct EventHandler {
    std::string eventName;
    Ref<Behaviour> owner;
    std::function<void()> action;
  };

  // One frame of scaled seconds; called by AnimationSystem.
  void Advance(float scaledSeconds);
  bool canAdvance() const;
  // Steps 2 and 3; false when a handler disabled, destroyed or replayed this animator.
  bool AdvancePlayback(float seconds);
  bool FireEvents(Playback& playback, double from);
  void Dispatch(const AnimationClip::Event& event, const AnimationClip& clip);
  void AdvanceFade(float seconds);
  void TryTransitions();
  bool Passes(const AnimatorController::Transition& transition) const;
  bool Holds(const AnimatorController::Condition& condition) const;
  void BeginTransition(const AnimatorController::Transition& transition);
  // Makes the state the current one at time seconds of play, with no cross-fade.
  void Enter(int state, double time);
  void WritePose();

  const AnimatorController::State* StateOf(const Playback& playback) const;
  const AnimationClip* ClipOf(const Playback& playback) const;
  float NormalizedTime(const Playback& playback) const;
  AnimationBindings::Sample SampleOf(const Playback& playback) const;
  // Index of the parameter of that kind, or -1 after an error naming the operation (once per
  // name).
  int ParameterIndex(std::string_view name, AnimatorController::ParameterType type,
                     std::string_view operation) const;

  std::shared_ptr<AnimatorController> m_controller;
  Avatar m_avatar;
  AnimationBindings m_bindings;
  std::vector<float> m_values;  // per parameter of the controller; bools and triggers 0 or 1
  // Parameters asked for that the controller lacks; mutable because reading a value reports.
  mutable ReportedNames m_reportedParameters;
  // Stable addresses: a handler may add handlers while it runs.
  std::deque<EventHandler> m_handlers;
  Playback m_current;
  Playback m_next;  // the state being entered during a cross-fade; state -1 otherwise
  float m_fadeElapsed = 0.0f;
  float m_fadeDuration = 0.0f;
  float m_speed = 1.0f;
  // Grows whenever the state changes from outside the advance (Play, a new controller), so an
  // advance that ran a handler knows its playback was replaced.
  std::uint32_t m_generation = 0;
  bool m_bindingsDirty = true;
};

}  // namespace engine
