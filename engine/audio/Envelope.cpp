#include "engine/audio/Envelope.h"

namespace engine {
namespace {

// 1 at the start of a falling segment, 0 at its end; quadratic so it drops quickly at first.
float FallingCurve(float elapsed, float length) {
  const float left = 1.0f - elapsed / length;
  return left * left;
}

}  // namespace

float Envelope::duration() const {
  return attack + decay + hold + release;
}

float Envelope::LevelAt(float seconds) const {
  if (seconds < 0.0f) return 0.0f;
  if (seconds < attack) return seconds / attack;
  seconds -= attack;
  if (seconds < decay) return sustain + (1.0f - sustain) * FallingCurve(seconds, decay);
  seconds -= decay;
  if (seconds < hold) return sustain;
  seconds -= hold;
  if (seconds < release) return sustain * FallingCurve(seconds, release);
  return 0.0f;
}

}  // namespace engine
