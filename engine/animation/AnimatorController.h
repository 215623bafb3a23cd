#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorCondition.h"
#include "engine/animation/AnimatorTransition.h"

namespace engine {

// A state machine of clips: states, parameters and the transitions between states. It holds
// no playback state, so one controller serves any number of animators; build it whole before
// handing it to them (animators read its parameters when they receive it).
class AnimatorController {
 public:
  enum class ParameterType { Float, Bool, Trigger };

  struct Parameter {
    std::string name;
    ParameterType type;
    float defaultValue;  // bools and triggers: 0 or 1
  };
  // A condition with its parameter looked up.
  struct Condition {
    int parameter;
    AnimatorCondition::Mode mode;
    float threshold;
  };
  // A transition with its destination and parameters looked up.
  struct Transition {
    int to;
    std::vector<Condition> conditions{};
    bool hasExitTime;
    float exitTime;
    float duration;  // seconds
  };
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // null: a state that animates nothing
    float speed;                                // times the clip's own pace
    std::vector<Transition> transitions;        // tried in the order they were added
  };

  // Parameters; a name already used by a parameter is refused with an error line.
  void AddFloat(std::string name, float defaultValue = 0.0f);
  void AddBool(std::string name, bool defaultValue = false);
  void AddTrigger(std::string name);

  // Adds a state playing clip at speed (0 or more) times its pace; the first state added is the
  // default one. A name already used is refused: false and an error line.
  bool AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
  // The state animators enter when they start or receive this controller.
  bool SetDefaultState(std::string_view name);
  // Adds a transition out of the state named from. Unknown states or parameters are refused:
  // false and an error line. Negative exit times and durations count as 0.
  bool AddTransition(std::string_view from, const AnimatorTransition& transition);
  // Adds a transition out of whichever state plays; it never fires into the state that is
  // already playing. Any-state transitions are tried before those of the state.
  bool AddAnyStateTransition(const AnimatorTransition& transition);

  // Index of the state or parameter with the name, or -1.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

  const std::vector<State>& states() const { return m_states; }
  const std::vector<Parameter>& parameters() const { return m_parameters; }
  const std::vector<Transition>& anyStateTransitions() const { return m_anyStateTransitions; }
  // Index of the default state, or -1 while there is no state.
  int defaultState() const { return m_defaultState; }

 private:
  void AddParameter(std::string name, ParameterType type, float defaultValue);
  // The transition with its names looked up, or nothing (with an error line) when one is unknown.
  std::optional<Transition> Resolve(const AnimatorTransition& transition) const;

  std::vector<Parameter> m_parameters;
  std::vector<State> m_states;
  std::vector<Transition> m_anyStateTransitions;
  int m_defaultState = -1;
};

}  // namespace engine
