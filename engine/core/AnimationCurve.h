#pragma once

#include <vector>

namespace engine {

// A designer-edited function of one float: keys with a value and the slopes on either side of
// it, joined by cubic Hermite segments. A segment from key a to key b leaves a with a's out
// tangent and arrives at b with b's in tangent, so a key whose two tangents differ makes a
// corner. Before the first key and after the last one the curve holds their values.
class AnimationCurve {
 public:
  // One key: the curve passes through value at time; tangents are value per unit of time.
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
  };

  AnimationCurve() = default;
  // Keys in any order; a key at the time of an earlier one replaces it.
  explicit AnimationCurve(std::vector<Key> keys);

  // Inserts the key in time order, replacing a key at the same time; a key with a field that is
  // not finite is refused with a warning.
  void AddKey(const Key& key);
  // The curve's value at time; 0 for a curve without keys, the first key's value for NaN.
  // Allocates nothing.
  float Evaluate(float time) const;

  // In time order.
  const std::vector<Key>& keys() const { return m_keys; }

 private:
  std::vector<Key> m_keys;
};

}  // namespace engine
