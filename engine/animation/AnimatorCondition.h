#pragma once

#include <string>
#include <utility>

namespace engine {

// One test on a parameter that a transition needs to pass.
struct AnimatorCondition {
  enum class Mode {
    If,       // a bool is true, or a trigger is set (the transition consumes it)
    IfNot,    // a bool is false
    Greater,  // a float is above the threshold
    Less,     // a float is below the threshold
  };

  static AnimatorCondition If(std::string parameter) { return {Mode::If, std::move(parameter)}; }
  static AnimatorCondition IfNot(std::string parameter) {
    return {Mode::IfNot, std::move(parameter)};
  }
  static AnimatorCondition Greater(std::string parameter, float threshold) {
    return {Mode::Greater, std::move(parameter), threshold};
  }
  static AnimatorCondition Less(std::string parameter, float threshold) {
    return {Mode::Less, std::move(parameter), threshold};
  }

  Mode mode = Mode::If;
  std::string parameter;
  float threshold = 0.0f;
};

}  // namespace engine
