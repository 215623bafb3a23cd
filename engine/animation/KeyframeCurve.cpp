/*
 * Builds an AnimationCurve from bare time and value pairs and works out the tangents itself. Keys
 * go in with flat tangents first; then the tangents of all keys are derived again, because a new
 * key changes its neighbours' slopes too.
 */
#include "engine/animation/KeyframeCurve.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

using Key = AnimationCurve::Key;

// Value per second; the two times must differ, or this divides by zero.
float Slope(const Key& from, const Key& to) {
  return (to.value - from.value) / (to.time - from.time);
}

}  // namespace

KeyframeCurve::KeyframeCurve(const std::vector<Keyframe>& keys, Interpolation interpolation)
    : m_interpolation(interpolation) {
  for (const Keyframe& key : keys) m_curve.AddKey({key.time, key.value, 0.0f, 0.0f});
  DeriveTangents();
}

void KeyframeCurve::AddKey(Keyframe key) {
  if (!std::isfinite(key.time)) {
    Log::Warning("KeyframeCurve.AddKey: a key needs a finite time");
    return;
  }
  m_curve.AddKey({key.time, key.value, 0.0f, 0.0f});
  DeriveTangents();
}

// A Hermite segment whose two end tangents equal its own slope is the straight line.
void KeyframeCurve::DeriveTangents() {
  std::vector<Key> keys = m_curve.keys();
  const std::size_t last = keys.size() - 1;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    Key& key = keys[i];
    if (m_interpolation == Interpolation::Smooth) {
      const bool inner = i > 0 && i < last;
      // With keys (0, 0), (1, 2) and (2, 2) the middle one gets (2 - 0) / (2 - 0) = 1 on both
      // sides and the outer ones 0.
      key.inTangent = key.outTangent = inner ? Slope(keys[i - 1], keys[i + 1]) : 0.0f;
    } else {
      key.inTangent = i > 0 ? Slope(keys[i - 1], key) : 0.0f;
      key.outTangent = i < last ? Slope(key, keys[i + 1]) : 0.0f;
    }
  }
  m_curve = AnimationCurve(std::move(keys));
}

}  // namespace engine
