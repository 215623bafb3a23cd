/*
 * Turns parameter values and elapsed seconds into event calls and a pose. The setters write into
 * m_values; the next Advance reads those values to pick a transition, moves the playback times,
 * fires the events passed and writes the pose through m_bindings. m_current and m_next carry the
 * playback between these steps, and an m_next.state of -1 means that no cross-fade runs. Handlers
 * run in the middle of an advance and may change all of this, so canAdvance() and m_generation
 * decide whether the rest of it goes on.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

const char* KindName(AnimatorController::ParameterType type) {
  switch (type) {
    case AnimatorController::ParameterType::Float:
      return "float";
    case AnimatorController::ParameterType::Bool:
      return "bool";
    case AnimatorController::ParameterType::Trigger:
      return "trigger";
  }
  // Reached by a value outside the enum; without it the function could end with no return value.
  return "?";
}

}  // namespace

void Animator::OnAttached() {
  AnimationSystem::Register(*this);
}

// AnimationSystem holds a plain pointer to this object, so it must be taken out here, or the next
// AdvanceAll would call into freed memory.
Animator::~Animator() {
  AnimationSystem::Unregister(*this);
}

void Animator::SetRuntimeController(std::shared_ptr<AnimatorController> controller) {
  m_controller = std::move(controller);
  m_values.clear();
  // Stops an advance whose handler made this call, even when the new default state has the same
  // index as the old one.
  ++m_generation;
  m_bindingsDirty = true;
  // Clears both playbacks before anything else, so with a null controller no index into the old
  // states remains.
  Enter(-1, 0.0);
  if (!m_controller) return;
  // Values are stored in the controller's order, so a parameter's index there is its index in
  // m_values too.
  for (const AnimatorController::Parameter& parameter : m_controller->parameters()) {
    m_values.push_back(parameter.defaultValue);
  }
  // A controller without states gives -1 here; canAdvance() then stays false.
  Enter(m_controller->defaultState(), 0.0);
}

void Animator::SetAvatar(Avatar avatar) {
  m_avatar = std::move(avatar);
  m_bindingsDirty = true;
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
  return m_avatar.FindBone(transform(), bone);
}

void Animator::SetSpeed(float speed) {
  // With 0 as the first argument a NaN also becomes 0, because max keeps its first argument when
  // the comparison fails.
  m_speed = std::max(0.0f, speed);
}

void Animator::SetBool(std::string_view name, bool value) {
  const int index = ParameterIndex(name, AnimatorController::ParameterType::Bool, "SetBool");
  // Kept as 1 or 0, so Holds can test bools and triggers alike against 0.
  if (index >= 0) m_values[static_cast<std::size_t>(index)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
  const int index = ParameterIndex(name, AnimatorController::ParameterType::Bool, "GetBool");
  return index >= 0 && m_values[static_cast<std::size_t>(index)] != 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
  const int index = ParameterIndex(name, AnimatorController::ParameterType::Float, "SetFloat");
  if (index >= 0) m_values[static_cast<std::size_t>(index)] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const int index = ParameterIndex(name, AnimatorController::ParameterType::Float, "GetFloat");
  return index >= 0 ? m_values[static_cast<std::size_t>(index)] : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
  const int index = ParameterIndex(name, AnimatorController::ParameterType::Trigger, "SetTrigger");
  // A flag, not a count: setting it twice before a transition consumes it is the same as setting
  // it once.
  if (index >= 0) m_values[static_cast<std::size_t>(index)] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
  const int index =
      ParameterIndex(name, AnimatorController::ParameterType::Trigger, "ResetTrigger");
  if (index >= 0) m_values[static_cast<std::size_t>(index)] = 0.0f;
}

// Accepts the name only when the kind matches too, so SetBool on a float parameter leaves its
// value alone. Reports are keyed by the name alone, whatever the operation or kind. Callers must
// test for -1 before they index m_values.
int Animator::ParameterIndex(std::string_view name, AnimatorController::ParameterType type,
                             std::string_view operation) const {
  if (m_controller) {
    const int index = m_controller->FindParameter(name);
    // A parameter added to the controller after it was handed over has no value here.
    if (index >= 0 && static_cast<std::size_t>(index) < m_values.size() &&
        m_controller->parameters()[static_cast<std::size_t>(index)].type == type) {
      return index;
    }
  }
  // Asked for every frame, perhaps: one line says the parameter is not wired.
  if (m_reportedParameters.FirstReport(name)) {
    Log::Error("Animator on '" + gameObject().name() + "': " + std::string(operation) + ": no " +
               KindName(type) + " parameter '" + std::string(name) + "'");
  }
  return -1;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  const int state = m_controller ? m_controller->FindState(stateName) : -1;
  if (state < 0) {
    Log::Warning("Animator on '" + gameObject().name() + "': Play: no state '" +
                 std::string(stateName) + "'");
    return;
  }
  // Comes after the name check: an unknown state leaves the playback, and an advance in progress,
  // untouched.
  ++m_generation;
  const AnimationClip* clip = m_controller->states()[static_cast<std::size_t>(state)].clip.get();
  const double length = clip != nullptr ? clip->length() : 0.0;
  // Play time is kept in seconds and may span several plays: 2.25 on a clip of 4 seconds enters at
  // 9. Without a clip it starts at 0.
  Enter(state, std::max(0.0f, normalizedTime) * length);
}

// The view points at the name stored in the controller; copy it if the controller may be replaced
// or given more states.
std::string_view Animator::GetCurrentStateName() const {
  const AnimatorController::State* state = StateOf(m_current);
  return state != nullptr ? std::string_view(state->name) : std::string_view();
}

void Animator::AddEventHandler(std::string eventName, Behaviour& owner,
                               std::function<void()> action) {
  // The Ref lets Dispatch see that the owner is gone before it calls the action, which may itself
  // hold a plain reference to the owner.
  m_handlers.push_back({std::move(eventName), &owner, std::move(action)});
}

void Animator::Advance(float scaledSeconds) {
  if (!canAdvance()) return;
  if (m_bindingsDirty) {
    m_bindingsDirty = false;
    // canAdvance() has shown that a controller is set, so it can be dereferenced here.
    m_bindings.Bind(transform(), m_avatar, *m_controller, gameObject().name());
  }
  // Transitions first, on the times the game saw when it set the parameters: a trigger set
  // before an event's time leaves the state before the event fires.
  if (!IsInTransition()) TryTransitions();
  // Scaled once for both states and the fade: at speed 2 a fade of 0.5 seconds ends after 0.25.
  const float seconds = scaledSeconds * m_speed;
  // On false a handler has taken over, and the playback may be a new one or none, so neither the
  // fade nor the pose may go on from it.
  if (!AdvancePlayback(seconds)) return;
  // Ends a finished fade before the pose is written, so that frame already shows the entered state
  // alone.
  AdvanceFade(seconds);
  WritePose();
}

// Asked before an advance and again after each event dispatched. The StateOf test is also what
// allows the steps of an advance to dereference StateOf(m_current).
bool Animator::canAdvance() const {
  return StateOf(m_current) != nullptr && isActiveAndEnabled() && !destroyRequested();
}

bool Animator::AdvancePlayback(float seconds) {
  Playback& playing = IsInTransition() ? m_next : m_current;
  // Read before the times move: the events to fire lie between this value and the new time.
  const double from = playing.time;
  // The time is not wrapped for looping clips: the event search and the exit times need the plays
  // completed, and SampleTime wraps it for the pose.
  m_current.time += double{seconds} * StateOf(m_current)->speed;
  if (IsInTransition()) m_next.time += double{seconds} * StateOf(m_next)->speed;
  return FireEvents(playing, from);
}

bool Animator::FireEvents(Playback& playback, double from) {
  // Cleared on the first advance after entry, so an event exactly at the start fires once. Entered
  // at 0 and moved to 0.1, a state fires its events at 0; the next advance takes only those after
  // 0.1.
  const bool includeFrom = std::exchange(playback.fresh, false);
  const AnimatorController::State& state = *StateOf(playback);
  if (!state.clip || state.clip->events().empty()) return true;
  // Held here: a handler may replace the controller, and with it the last owner of the clip.
  const std::shared_ptr<const AnimationClip> clip = state.clip;
  const std::uint32_t generation = m_generation;
  bool going = true;
  clip->ForEachEventPassed(from, playback.time, includeFrom,
                           [&](const AnimationClip::Event& event) {
                             Dispatch(event, *clip);
                             // canAdvance() notices a disabled or destroyed animator; the
                             // generation notices a Play, even one into the same state.
                             going = canAdvance() && generation == m_generation;
                             return going;
                           });
  return going;
}

void Animator::Dispatch(const AnimationClip::Event& event, const AnimationClip& clip) {
  bool handled = false;
  // Handlers added by a handler wait for the next event.
  const std::size_t count = m_handlers.size();
  // Runs all the matching handlers of this event, even if one of them replays the animator;
  // FireEvents checks for that after the event.
  for (std::size_t i = 0; i < count; ++i) {
    EventHandler& handler = m_handlers[i];
    if (handler.eventName != event.name) continue;
    const Behaviour* owner = handler.owner.Get();
    // Tested just before the call, since an earlier handler of the same event may have destroyed
    // this owner.
    if (owner == nullptr || owner->destroyRequested()) continue;
    handled = true;
    handler.action();
  }
  if (!handled) {
    Log::Warning("Animator on '" + gameObject().name() + "': event '" + event.name + "' of clip '" +
                 clip.name() + "' has no handler");
  }
}

void Animator::AdvanceFade(float seconds) {
  if (!IsInTransition()) return;
  m_fadeElapsed += seconds;
  if (m_fadeElapsed < m_fadeDuration) return;
  // Copies the time along with the state, so the entered clip goes on from where the fade brought
  // it. With a duration of 0.25 and steps of 0.1 this happens on the third step.
  m_current = m_next;
  m_next = Playback{};
}

void Animator::TryTransitions() {
  for (const AnimatorController::Transition& transition : m_controller->anyStateTransitions()) {
    if (transition.to != m_current.state && Passes(transition)) {
      BeginTransition(transition);
      return;
    }
  }
  // The destination is not compared with the playing state here, so a state's own transition may
  // lead back to it and restart it.
  for (const AnimatorController::Transition& transition : StateOf(m_current)->transitions) {
    if (Passes(transition)) {
      BeginTransition(transition);
      return;
    }
  }
}

bool Animator::Passes(const AnimatorController::Transition& transition) const {
  // Measured in plays since entry, not wrapped: on a clip of 2 seconds an exit time of 0.75 is
  // reached at 1.5 seconds and stays reached in later loops.
  if (transition.hasExitTime && NormalizedTime(m_current) < transition.exitTime) return false;
  // Passes when there are no conditions, so a transition with neither conditions nor an exit time
  // starts at the first try.
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [this](const AnimatorController::Condition& c) { return Holds(c); });
}

bool Animator::Holds(const AnimatorController::Condition& condition) const {
  const auto parameter = static_cast<std::size_t>(condition.parameter);
  // Covers a parameter added to the controller after m_values was filled: a transition that tests
  // it does not pass.
  if (parameter >= m_values.size()) return false;
  const float value = m_values[parameter];
  switch (condition.mode) {
    case AnimatorCondition::Mode::If:
      return value != 0.0f;
    case AnimatorCondition::Mode::IfNot:
      return value == 0.0f;
    case AnimatorCondition::Mode::Greater:
      return value > condition.threshold;
    case AnimatorCondition::Mode::Less:
      return value < condition.threshold;
  }
  return false;
}

// Call it only after Passes, which has shown that the tested indexes lie within m_values. Triggers
// are reset here rather than in Holds, so a transition that fails on a later condition consumes
// none.
void Animator::BeginTransition(const AnimatorController::Transition& transition) {
  for (const AnimatorController::Condition& condition : transition.conditions) {
    const auto parameter = static_cast<std::size_t>(condition.parameter);
    if (m_controller->parameters()[parameter].type == AnimatorController::ParameterType::Trigger) {
      m_values[parameter] = 0.0f;
    }
  }
  if (transition.duration <= 0.0f) {
    Enter(transition.to, 0.0);
    return;
  }
  m_next = Playback{transition.to, 0.0, true};
  m_fadeElapsed = 0.0f;
  // Above 0 here, because shorter transitions have returned already; WritePose divides by it.
  m_fadeDuration = transition.duration;
}

void Animator::Enter(int state, double time) {
  m_current = Playback{state, time, true};
  m_next = Playback{};
}

void Animator::WritePose() {
  if (IsInTransition()) {
    // The weight of the entered state, below 1 because AdvanceFade has ended any fade that reached
    // its duration: 0.1 of 0.4 seconds gives 0.25.
    m_bindings.WriteBlend(SampleOf(m_current), SampleOf(m_next), m_fadeElapsed / m_fadeDuration);
  } else {
    m_bindings.Write(SampleOf(m_current));
  }
}

// Only a negative index is caught. The others come from the same controller, which removes no
// states, and SetRuntimeController resets the playbacks when it changes. The pointer leads into
// the controller's vector, so don't keep it while states may be added.
const AnimatorController::State* Animator::StateOf(const Playback& playback) const {
  if (!m_controller || playback.state < 0) return nullptr;
  return &m_controller->states()[static_cast<std::size_t>(playback.state)];
}

const AnimationClip* Animator::ClipOf(const Playback& playback) const {
  const AnimatorController::State* state = StateOf(playback);
  return state != nullptr ? state->clip.get() : nullptr;
}

float Animator::NormalizedTime(const Playback& playback) const {
  const AnimationClip* clip = ClipOf(playback);
  // Counts as one full play, so an exit time of 1 or less is met at once, while a greater one is
  // never met in such a state.
  if (clip == nullptr || clip->length() <= 0.0f) return 1.0f;
  return static_cast<float>(playback.time / clip->length());
}

AnimationBindings::Sample Animator::SampleOf(const Playback& playback) const {
  const AnimationClip* clip = ClipOf(playback);
  return {playback.state, clip != nullptr ? clip->SampleTime(playback.time) : 0.0f};
}

}  // namespace engine
