#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/animation/KeyframeCurve.h"

namespace engine {

// A procedural animation: curves that drive transform values over a length of seconds, and
// named events at set times that call handlers registered on the Animator. Build it whole,
// then share it (std::shared_ptr<const AnimationClip>) among controllers.
class AnimationClip {
 public:
  // What a curve drives: a humanoid bone, found through the animator's avatar, or a path of
  // object names below the animator's object ("Body/Tail"; empty: that object itself).
  struct Target {
    static Target Bone(HumanBodyBones bone) { return {bone, {}}; }
    static Target Path(std::string path) { return {std::nullopt, std::move(path)}; }

    std::optional<HumanBodyBones> bone;
    std::string path;
  };
  struct Curve {
    Target target;
    AnimatedProperty property;
    KeyframeCurve keys;  // times in seconds from the clip's start
  };
  struct Event {
    float time;  // seconds from the clip's start
    std::string name;
  };

  // A clip of lengthSeconds; a negative or non-finite length counts as 0, with a warning.
  AnimationClip(std::string name, float lengthSeconds, bool loop);

  // Adds a curve; when two curves drive the same value, the one added later wins.
  void AddCurve(Target target, AnimatedProperty property, KeyframeCurve keys);
  // Adds an event at timeSeconds (clamped into the clip); events at one time fire in the order
  // they were added.
  void AddEvent(float timeSeconds, std::string name);

  const std::string& name() const { return m_name; }
  // Seconds.
  float length() const { return m_length; }
  // True when the clip repeats; a clip of length 0 never does.
  bool isLooping() const { return m_loop && m_length > 0.0f; }
  const std::vector<Curve>& curves() const { return m_curves; }
  // In time order.
  const std::vector<Event>& events() const { return m_events; }

  // Where a play that has run playSeconds (>= 0) stands in the clip: wrapped for a looping
  // clip, held at the end for the others.
  float SampleTime(double playSeconds) const;
  // Calls fire(event) for each event that a play passes while it moves from `from` to `to`
  // seconds of play (from < passing time <= to, or from <= it when includeFrom), in time order
  // across loops; a looping clip passes its events again every loop. Stops as soon as fire
  // returns false.
  template <class Fire>
  void ForEachEventPassed(double from, double to, bool includeFrom, Fire&& fire) const;

 private:
  std::string m_name;
  float m_length;
  bool m_loop;
  std::vector<Curve> m_curves;
  std::vector<Event> m_events;
};

template <class Fire>
void AnimationClip::ForEachEventPassed(double from, double to, bool includeFrom,
                                       Fire&& fire) const {
  const auto passed = [&](double at) {
    return (at > from || (includeFrom && at == from)) && at <= to;
  };
  if (!isLooping()) {
    for (const Event& event : m_events) {
      if (passed(event.time) && !fire(event)) return;
    }
    return;
  }
  const double length = m_length;
  const double lastLoop = std::floor(to / length);
  for (double loop = std::floor(from / length); loop <= lastLoop; ++loop) {
    for (const Event& event : m_events) {
      if (passed(loop * length + event.time) && !fire(event)) return;
    }
  }
}

}  // namespace engine
