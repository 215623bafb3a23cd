/*
 * Holds a clip's curves and time-ordered events, and maps running play time to a time within the
 * clip. The length is checked at construction, and the event and sample times are bounded by it.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

float CheckedLength(const std::string& clipName, float seconds) {
  if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
  Log::Warning("AnimationClip '" + clipName + "': the length must be 0 or more seconds");
  return 0.0f;
}

}  // namespace

// Reads m_name, as name has been moved from by then; this needs m_name declared before m_length.
AnimationClip::AnimationClip(std::string name, float lengthSeconds, bool loop)
    : m_name(std::move(name)), m_length(CheckedLength(m_name, lengthSeconds)), m_loop(loop) {
}

void AnimationClip::AddCurve(Target target, AnimatedProperty property, KeyframeCurve keys) {
  m_curves.push_back({std::move(target), property, std::move(keys)});
}

void AnimationClip::AddEvent(float timeSeconds, std::string name) {
  const float time = std::clamp(std::isfinite(timeSeconds) ? timeSeconds : 0.0f, 0.0f, m_length);
  // Searching for the first later event keeps events of equal time in the order they were added.
  const auto later = std::upper_bound(m_events.begin(), m_events.end(), time,
                                      [](float t, const Event& event) { return t < event.time; });
  m_events.insert(later, {time, std::move(name)});
}

// For a 2 s clip, 5 s of play gives 1 when looping and 2, the held end, when not.
float AnimationClip::SampleTime(double playSeconds) const {
  if (isLooping()) return static_cast<float>(std::fmod(playSeconds, double{m_length}));
  return static_cast<float>(std::min(playSeconds, double{m_length}));
}

}  // namespace engine
