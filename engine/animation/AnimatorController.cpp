/*
 * Builds the state machine and turns names into indexes, so animators can test transitions without
 * comparing text. States and parameters are only appended, which keeps an index valid once it is
 * handed out. Transitions are resolved as they are added, so the states they join and the
 * parameters they test must be there first. A refused call logs an error and leaves the controller
 * as it was.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Searches in order for an exact match. The callers that add items refuse a name in use, so at
// most one can match.
template <class Item>
int IndexByName(const std::vector<Item>& items, std::string_view name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void AnimatorController::AddFloat(std::string name, float defaultValue) {
  AddParameter(std::move(name), ParameterType::Float, defaultValue);
}

void AnimatorController::AddBool(std::string name, bool defaultValue) {
  AddParameter(std::move(name), ParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}

void AnimatorController::AddTrigger(std::string name) {
  AddParameter(std::move(name), ParameterType::Trigger, 0.0f);
}

void AnimatorController::AddParameter(std::string name, ParameterType type, float defaultValue) {
  // The three kinds share one set of names: a trigger cannot take the name of a bool.
  if (FindParameter(name) >= 0) {
    Log::Error("AnimatorController: parameter '" + name + "' exists already");
    return;
  }
  m_parameters.push_back({std::move(name), type, defaultValue});
}

bool AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                  float speed) {
  if (FindState(name) >= 0) {
    Log::Error("AnimatorController: state '" + name + "' exists already");
    return false;
  }
  // A speed below 0 becomes 0, so play time never runs backwards; the event search relies on
  // moving from an earlier time to a later one.
  m_states.push_back({std::move(name), std::move(clip), std::max(0.0f, speed), {}});
  if (m_defaultState < 0) m_defaultState = 0;
  return true;
}

bool AnimatorController::SetDefaultState(std::string_view name) {
  const int state = FindState(name);
  if (state < 0) {
    Log::Error("AnimatorController: no state '" + std::string(name) + "' to start in");
    return false;
  }
  // Read when an animator receives the controller, so animators already playing it stay in their
  // state.
  m_defaultState = state;
  return true;
}

bool AnimatorController::AddTransition(std::string_view from,
                                       const AnimatorTransition& transition) {
  const int source = FindState(from);
  if (source < 0) {
    Log::Error("AnimatorController: no state '" + std::string(from) + "' to leave");
    return false;
  }
  std::optional<Transition> resolved = Resolve(transition);
  // Nothing has been stored yet, so a transition with an unknown name leaves no partial entry
  // behind.
  if (!resolved) return false;
  m_states[static_cast<std::size_t>(source)].transitions.push_back(std::move(*resolved));
  return true;
}

bool AnimatorController::AddAnyStateTransition(const AnimatorTransition& transition) {
  std::optional<Transition> resolved = Resolve(transition);
  if (!resolved) return false;
  // The destination is stored as it is; the animator skips the transition while that state is the
  // one playing.
  m_anyStateTransitions.push_back(std::move(*resolved));
  return true;
}

std::optional<AnimatorController::Transition> AnimatorController::Resolve(
    const AnimatorTransition& transition) const {
  const int to = FindState(transition.to);
  if (to < 0) {
    Log::Error("AnimatorController: no state '" + transition.to + "' to enter");
    return std::nullopt;
  }
  // A duration clamped to 0 makes the animator switch at once instead of dividing by it for a
  // blend.
  Transition resolved{.to = to,
                      .hasExitTime = transition.hasExitTime,
                      .exitTime = std::max(0.0f, transition.exitTime),
                      .duration = std::max(0.0f, transition.duration)};
  for (const AnimatorCondition& condition : transition.conditions) {
    const int parameter = FindParameter(condition.parameter);
    if (parameter < 0) {
      Log::Error("AnimatorController: no parameter '" + condition.parameter + "' to test");
      // One unknown parameter refuses the whole transition; dropping just that condition would let
      // it pass on fewer tests than were asked for.
      return std::nullopt;
    }
    resolved.conditions.push_back({parameter, condition.mode, condition.threshold});
  }
  return resolved;
}

int AnimatorController::FindState(std::string_view name) const {
  return IndexByName(m_states, name);
}

int AnimatorController::FindParameter(std::string_view name) const {
  return IndexByName(m_parameters, name);
}

}  // namespace engine
