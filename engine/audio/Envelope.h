#pragma once

namespace engine {

// The loudness of a synthesised voice over its life: a linear attack to full level, a curved
// decay to the sustain level, a hold there, then a curved release to silence. Seconds throughout.
// The curves fall fast at first and then slowly, as struck and plucked sounds do.
struct Envelope {
  float attack = 0.002f;
  float decay = 0.1f;
  // Level 0..1 reached at the end of the decay and kept during the hold.
  float sustain = 0.0f;
  float hold = 0.0f;
  float release = 0.0f;

  // Seconds from the start of the attack to the end of the release.
  float duration() const;
  // Level 0..1 at the given seconds since the start; 0 before the start and after the end.
  float LevelAt(float seconds) const;
};

}  // namespace engine
