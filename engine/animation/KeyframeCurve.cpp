#include "engine/animation/KeyframeCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

KeyframeCurve::KeyframeCurve(std::vector<Keyframe> keys, Interpolation interpolation)
    : m_interpolation(interpolation) {
  m_keys.reserve(keys.size());
  for (const Keyframe& key : keys) AddKey(key);
}

void KeyframeCurve::AddKey(Keyframe key) {
  if (!std::isfinite(key.time)) {
    Log::Warning("KeyframeCurve.AddKey: a key needs a finite time");
    return;
  }
  const auto later =
      std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                       [](const Keyframe& existing, float time) { return existing.time < time; });
  if (later != m_keys.end() && later->time == key.time) {
    *later = key;
  } else {
    m_keys.insert(later, key);
  }
}

float KeyframeCurve::Evaluate(float time) const {
  if (m_keys.empty()) return 0.0f;
  // Written so that a NaN time reads the first key instead of running past the last.
  if (!(time > m_keys.front().time)) return m_keys.front().value;
  if (time >= m_keys.back().time) return m_keys.back().value;
  const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  const std::size_t i = static_cast<std::size_t>(next - m_keys.begin()) - 1;
  const Keyframe& a = m_keys[i];
  const Keyframe& b = m_keys[i + 1];
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  if (m_interpolation == Interpolation::Linear) return a.value + (b.value - a.value) * s;
  const float s2 = s * s;
  const float s3 = s2 * s;
  return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * span * SlopeAt(i) +
         (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * span * SlopeAt(i + 1);
}

float KeyframeCurve::SlopeAt(std::size_t i) const {
  if (i == 0 || i + 1 >= m_keys.size()) return 0.0f;
  const Keyframe& before = m_keys[i - 1];
  const Keyframe& after = m_keys[i + 1];
  return (after.value - before.value) / (after.time - before.time);
}

}  // namespace engine
