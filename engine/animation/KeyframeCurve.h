#pragma once

#include <vector>

#include "engine/core/AnimationCurve.h"

namespace engine {

// One value of a curve at a time in seconds.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
};

// A float over time through keyframes, for clips written in code: an AnimationCurve whose
// tangents are derived from the keys. Linear joins keys with straight lines; Smooth uses
// Catmull-Rom slopes (the difference of the neighbouring keys) and a flat slope at the first
// and last key, so a two-key curve eases in and out. Before the first key and after the last
// one the curve holds their values.
class KeyframeCurve {
 public:
  enum class Interpolation { Linear, Smooth };

  KeyframeCurve() = default;
  // Keys in any order; a key at the time of an earlier one replaces it.
  KeyframeCurve(const std::vector<Keyframe>& keys,
                Interpolation interpolation = Interpolation::Linear);

  // Inserts the key in time order, replacing a key at the same time; a key whose time is not
  // finite is refused with a warning.
  void AddKey(Keyframe key);
  // The value at time seconds; 0 for a curve without keys. Allocates nothing.
  float Evaluate(float time) const { return m_curve.Evaluate(time); }
  // In time order, with their derived tangents.
  const std::vector<AnimationCurve::Key>& keys() const { return m_curve.keys(); }

 private:
  // Gives every key the tangents its interpolation asks for.
  void DeriveTangents();

  AnimationCurve m_curve;
  Interpolation m_interpolation = Interpolation::Linear;
};

}  // namespace engine
