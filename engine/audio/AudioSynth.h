#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthVoice.h"

namespace engine {

// Makes the game's sound effects at start-up from oscillators, noise, filters and envelopes,
// so no sound file ships. Deterministic: a name always gives the same samples. Each clip takes
// a few milliseconds; make them once and share them.
//
// The clips by name:
// - "Shot": a short bright "pew", a fast downward sweep over a noise click (about 0.12 s).
// - "Hit": a thud, a low sine falling in pitch with a dull noise burst (about 0.3 s).
// - "Coin": a two-note chime, B5 then E6, with a square timbre (about 0.45 s).
// - "Whoosh": a swell of noise opening from dark to bright (about 0.45 s).
// - "LevelUp": a rising arpeggio C5 E5 G5 C6 with an octave shimmer (about 0.8 s).
// - "GatePass": a rising blip (about 0.13 s).
// - "Fail": three descending tones, the last one sagging (about 0.8 s).
// - "Click": a short tick for buttons (about 0.03 s).
// - "Pop": a light rising pop, for small pick-ups and arrivals (about 0.08 s).
class AudioSynth {
 public:
  // Loudest sample of every clip made here; headroom so several can sound at once.
  static constexpr float kPeak = 0.9f;

  // The clip of that name (see above), or null with a warning when there is none.
  static std::shared_ptr<AudioClip> Make(std::string_view name);
  // Every name Make knows, in the order listed above.
  static std::vector<std::string_view> Names();

  static std::shared_ptr<AudioClip> MakeShot();
  static std::shared_ptr<AudioClip> MakeHit();
  static std::shared_ptr<AudioClip> MakeCoin();
  static std::shared_ptr<AudioClip> MakeWhoosh();
  static std::shared_ptr<AudioClip> MakeLevelUp();
  static std::shared_ptr<AudioClip> MakeGatePass();
  static std::shared_ptr<AudioClip> MakeFail();
  static std::shared_ptr<AudioClip> MakeClick();
  static std::shared_ptr<AudioClip> MakePop();

  // Mixes the voices into a clip as long as the longest of them, scaled so its loudest sample
  // is kPeak (a silent mix stays silent).
  static std::shared_ptr<AudioClip> Render(std::string name, std::span<const SynthVoice> voices);
};

}  // namespace engine
