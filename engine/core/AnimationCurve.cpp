/*
 * Keeps the keys sorted with no two at the same time, and evaluates by finding the two keys around
 * a time and blending them. Evaluate relies on that order for both its binary search and its
 * division.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool IsFinite(const AnimationCurve::Key& key) {
  return std::isfinite(key.time) && std::isfinite(key.value) && std::isfinite(key.inTangent) &&
         std::isfinite(key.outTangent);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Key> keys) {
  m_keys.reserve(keys.size());
  for (const Key& key : keys) AddKey(key);
}

void AnimationCurve::AddKey(const Key& key) {
  if (!IsFinite(key)) {
    Log::Warning("AnimationCurve.AddKey: a key needs a finite time, value and tangents");
    return;
  }
  // Finds the first key not earlier than the new one: an equal time is overwritten, otherwise the
  // new key goes in front of it.
  const auto later =
      std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                       [](const Key& existing, float time) { return existing.time < time; });
  if (later != m_keys.end() && later->time == key.time) {
    *later = key;
  } else {
    m_keys.insert(later, key);
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (m_keys.empty()) return 0.0f;
  // Written so that a NaN time reads the first key instead of running past the last.
  if (!(time > m_keys.front().time)) return m_keys.front().value;
  if (time >= m_keys.back().time) return m_keys.back().value;
  // The checks above leave a time strictly between the first and last keys, so both neighbours
  // exist.
  const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                     [](float t, const Key& key) { return t < key.time; });
  const Key& a = *(next - 1);
  const Key& b = *next;
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Tangents are per unit of time while s runs 0 to 1, hence the factor span. With flat tangents,
  // values 0 and 4 meet at 2 when s is 0.5.
  return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * span * a.outTangent +
         (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace engine
