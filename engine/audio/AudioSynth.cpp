/*
 * Renders short sound effects from code. Each maker describes its sound as a list of layered
 * voices, built with the small helpers, and Render mixes them into one buffer, levels it and wraps
 * it in a clip. Within a voice the signal passes from the oscillator through the optional low pass
 * and high pass, then is shaped by the envelope and gain. Lookup by name and the list of names
 * share one table.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/audio/OnePoleFilter.h"
#include "engine/audio/Oscillator.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Equal-tempered note frequencies in hertz.
constexpr float kC4 = 261.63f;
constexpr float kE4 = 329.63f;
constexpr float kG4 = 392.00f;
constexpr float kC5 = 523.25f;
constexpr float kE5 = 659.26f;
constexpr float kG5 = 783.99f;
constexpr float kB5 = 987.77f;
constexpr float kC6 = 1046.50f;
constexpr float kE6 = 1318.51f;

// Long enough to hide the click of a sudden start, short enough to keep transients sharp.
constexpr float kAttackSeconds = 0.002f;

// A struck or plucked note: a quick attack, then a fall to silence over decaySeconds.
SynthVoice Struck(Waveform waveform, float startHz, float endHz, float decaySeconds, float gain,
                  float startSeconds = 0.0f) {
  SynthVoice voice;
  voice.waveform = waveform;
  voice.startHz = startHz;
  voice.endHz = endHz;
  voice.envelope = {.attack = kAttackSeconds, .decay = decaySeconds};
  voice.gain = gain;
  voice.startSeconds = startSeconds;
  return voice;
}

// A held note: a quick attack, full level for holdSeconds, then a short release.
SynthVoice Held(Waveform waveform, float startHz, float endHz, float holdSeconds,
                float releaseSeconds, float gain, float startSeconds = 0.0f) {
  // The zero decay is a placeholder: the whole envelope is replaced just below.
  SynthVoice voice = Struck(waveform, startHz, endHz, 0.0f, gain, startSeconds);
  voice.envelope = {.attack = kAttackSeconds,
                    .decay = 0.0f,
                    .sustain = 1.0f,
                    .hold = holdSeconds,
                    .release = releaseSeconds};
  return voice;
}

// Takes and returns the voice by value, so these helpers can be nested. MixVoice applies the
// filter when the start cutoff is above zero.
SynthVoice WithLowPass(SynthVoice voice, float startHz, float endHz) {
  voice.lowPassStartHz = startHz;
  voice.lowPassEndHz = endHz;
  return voice;
}

SynthVoice WithHighPass(SynthVoice voice, float cutoffHz) {
  voice.highPassHz = cutoffHz;
  return voice;
}

// Exponential glide from start to end as progress goes 0..1; a non-positive end holds start.
float Glide(float startHz, float endHz, float progress) {
  // Keeps the division and pow below to positive numbers; noise voices pass 0 for both ends.
  if (startHz <= 0.0f || endHz <= 0.0f) return startHz;
  // Equal steps of progress multiply the frequency by equal factors: 200 Hz to 800 Hz passes 400
  // Hz halfway, not 500.
  return startHz * std::pow(endHz / startHz, progress);
}

// Rounds up so a partial last sample is kept: 0.0001 s is 4.41 samples and becomes 5.
int SecondsToSamples(float seconds) {
  return static_cast<int>(std::ceil(seconds * static_cast<float>(AudioClip::kSampleRate)));
}

// Adds one voice into the mix; seed keeps the noise of each layer distinct yet repeatable.
void MixVoice(const SynthVoice& voice, std::uint32_t seed, std::vector<float>& mix) {
  // Oscillator and filters are made anew for each voice, so no state leaks from one layer into the
  // next.
  Oscillator oscillator(voice.waveform, seed);
  OnePoleFilter lowPassA(OnePoleFilter::Mode::LowPass);
  OnePoleFilter lowPassB(OnePoleFilter::Mode::LowPass);
  OnePoleFilter highPass(OnePoleFilter::Mode::HighPass);
  const float duration = voice.envelope.duration();
  // Offset and count are rounded separately, just as Render does when sizing the buffer; the index
  // below stays in range because the two agree.
  const int offset = SecondsToSamples(voice.startSeconds);
  const int count = SecondsToSamples(duration);
  for (int i = 0; i < count; ++i) {
    const float seconds = static_cast<float>(i) / static_cast<float>(AudioClip::kSampleRate);
    // Glides span the voice's whole duration, release included, so pitch and cutoff near their end
    // values just as the voice finishes.
    const float progress = duration > 0.0f ? seconds / duration : 0.0f;
    float sample = oscillator.Next(Glide(voice.startHz, voice.endHz, progress));
    if (voice.lowPassStartHz > 0.0f) {
      const float cutoff = Glide(voice.lowPassStartHz, voice.lowPassEndHz, progress);
      // Two low passes in series cut more steeply than one; both take the same moving cutoff.
      sample = lowPassB.Process(lowPassA.Process(sample, cutoff), cutoff);
    }
    if (voice.highPassHz > 0.0f) sample = highPass.Process(sample, voice.highPassHz);
    mix[static_cast<std::size_t>(offset + i)] +=
        sample * voice.envelope.LevelAt(seconds) * voice.gain;
  }
}

// One factor for the whole buffer brings the loudest sample to kPeak and keeps the balance between
// layers. Voice gains are therefore relative: doubling all of them leaves the clip unchanged.
void Normalise(std::vector<float>& samples) {
  float peak = 0.0f;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  // An empty or silent buffer has no peak to divide by and is left as it is.
  if (peak <= 0.0f) return;
  const float scale = AudioSynth::kPeak / peak;
  for (float& sample : samples) sample *= scale;
}

using Maker = std::shared_ptr<AudioClip> (*)();

struct NamedMaker {
  std::string_view name;
  Maker make;
};

// Table order is the order Names reports. Each name is repeated in its maker's Render call, which
// sets the clip's own name, so a rename has to touch both.
constexpr std::array kMakers = {
    NamedMaker{"Shot", &AudioSynth::MakeShot},
    NamedMaker{"Hit", &AudioSynth::MakeHit},
    NamedMaker{"Coin", &AudioSynth::MakeCoin},
    NamedMaker{"Whoosh", &AudioSynth::MakeWhoosh},
    NamedMaker{"LevelUp", &AudioSynth::MakeLevelUp},
    NamedMaker{"GatePass", &AudioSynth::MakeGatePass},
    NamedMaker{"Fail", &AudioSynth::MakeFail},
    NamedMaker{"Click", &AudioSynth::MakeClick},
    NamedMaker{"Pop", &AudioSynth::MakePop},
};

}  // namespace

// Matches the name exactly, case included, and renders a new clip on each successful call; a
// caller that plays a sound often should keep the pointer.
std::shared_ptr<AudioClip> AudioSynth::Make(std::string_view name) {
  for (const NamedMaker& maker : kMakers) {
    if (maker.name == name) return maker.make();
  }
  Log::Warning("audio: no synthesised clip named \"" + std::string(name) + "\"");
  return nullptr;
}

std::vector<std::string_view> AudioSynth::Names() {
  std::vector<std::string_view> names;
  for (const NamedMaker& maker : kMakers) names.push_back(maker.name);
  return names;
}

// A square wave drops from 1800 to 320 Hz while its low pass closes, and a 0.02 s burst of
// high-passed noise sharpens the start.
std::shared_ptr<AudioClip> AudioSynth::MakeShot() {
  const std::array voices = {
      WithLowPass(Struck(Waveform::Square, 1800.0f, 320.0f, 0.12f, 0.6f), 9000.0f, 3000.0f),
      WithHighPass(Struck(Waveform::Noise, 0.0f, 0.0f, 0.02f, 0.5f), 2500.0f),
  };
  return Render("Shot", voices);
}

// The falling sine carries the body for 0.3 s; the triangle and noise fade within about 0.07 s and
// colour just the impact.
std::shared_ptr<AudioClip> AudioSynth::MakeHit() {
  const std::array voices = {
      Struck(Waveform::Sine, 130.0f, 45.0f, 0.3f, 1.0f),
      Struck(Waveform::Triangle, 260.0f, 80.0f, 0.06f, 0.35f),
      WithLowPass(Struck(Waveform::Noise, 0.0f, 0.0f, 0.07f, 0.6f), 1800.0f, 300.0f),
  };
  return Render("Hit", voices);
}

// The first note's attack, hold and release add up to 0.082 s and the second starts at 0.08 s, so
// no gap opens between them.
std::shared_ptr<AudioClip> AudioSynth::MakeCoin() {
  // The second note rings on while its brightness fades, as a struck bar's does.
  const std::array voices = {
      WithLowPass(Held(Waveform::Square, kB5, kB5, 0.07f, 0.01f, 0.45f), 6000.0f, 6000.0f),
      WithLowPass(Struck(Waveform::Square, kE6, kE6, 0.38f, 0.45f, 0.08f), 6000.0f, 2500.0f),
  };
  return Render("Coin", voices);
}

std::shared_ptr<AudioClip> AudioSynth::MakeWhoosh() {
  // Noise has no pitch to glide, so the movement comes from the low pass opening from 250 to 3500
  // Hz.
  SynthVoice air =
      WithHighPass(WithLowPass({.waveform = Waveform::Noise}, 250.0f, 3500.0f), 150.0f);
  air.envelope = {.attack = 0.2f, .decay = 0.0f, .sustain = 1.0f, .hold = 0.03f, .release = 0.22f};
  const std::array voices = {air};
  return Render("Whoosh", voices);
}

// Notes start at 0, 0.08, 0.16 and 0.24 s but decay over 0.4 s or more, so they pile up into a
// chord.
std::shared_ptr<AudioClip> AudioSynth::MakeLevelUp() {
  constexpr std::array notes = {kC5, kE5, kG5, kC6};
  constexpr float step = 0.08f;
  std::vector<SynthVoice> voices;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const float start = step * static_cast<float>(i);
    // The top note is the resolution, so it rings longest.
    const float decay = i + 1 == notes.size() ? 0.55f : 0.4f;
    const float hz = notes[i];
    voices.push_back(Struck(Waveform::Triangle, hz, hz, decay, 0.5f, start));
    // A quiet octave above each note, fading in 60% of its time: 0.24 s under the first three,
    // 0.33 s under the last.
    voices.push_back(Struck(Waveform::Sine, 2.0f * hz, 2.0f * hz, decay * 0.6f, 0.15f, start));
  }
  return Render("LevelUp", voices);
}

// Both voices triple in frequency over the same time, so the sine stays exactly an octave above
// the square all the way up.
std::shared_ptr<AudioClip> AudioSynth::MakeGatePass() {
  const std::array voices = {
      WithLowPass(Held(Waveform::Square, 520.0f, 1560.0f, 0.08f, 0.05f, 0.5f), 5000.0f, 5000.0f),
      Held(Waveform::Sine, 1040.0f, 3120.0f, 0.08f, 0.05f, 0.2f),
  };
  return Render("GatePass", voices);
}

// The first two tones last 0.002 + 0.14 + 0.06 = 0.202 s against a step of 0.2 s, so each fades
// out just as the next begins. Changing the hold or the step alone would open a gap or blur the
// tones together.
std::shared_ptr<AudioClip> AudioSynth::MakeFail() {
  constexpr std::array notes = {kG4, kE4, kC4};
  constexpr float step = 0.2f;
  std::vector<SynthVoice> voices;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const float start = step * static_cast<float>(i);
    const bool last = i + 1 == notes.size();
    // Each tone sags a little; the last one sags most, which is what makes it sound lost.
    const float endHz = notes[i] * (last ? 0.9f : 0.97f);
    const float hold = last ? 0.35f : 0.14f;
    voices.push_back(Held(Waveform::Triangle, notes[i], endHz, hold, 0.06f, 0.55f, start));
    voices.push_back(WithLowPass(Held(Waveform::Square, notes[i], endHz, hold, 0.06f, 0.15f, start),
                                 1800.0f, 1800.0f));
  }
  return Render("Fail", voices);
}

// Both layers are over within about 0.03 s; the high-passed noise adds the tick at the front of
// the falling sine.
std::shared_ptr<AudioClip> AudioSynth::MakeClick() {
  const std::array voices = {
      Struck(Waveform::Sine, 2200.0f, 1200.0f, 0.025f, 0.6f),
      WithHighPass(Struck(Waveform::Noise, 0.0f, 0.0f, 0.008f, 0.4f), 4000.0f),
  };
  return Render("Click", voices);
}

// The pitch rises instead of falling. With a single voice, Normalise cancels the 0.8 gain.
std::shared_ptr<AudioClip> AudioSynth::MakePop() {
  const std::array voices = {Struck(Waveform::Sine, 500.0f, 1100.0f, 0.08f, 0.8f)};
  return Render("Pop", voices);
}

std::shared_ptr<AudioClip> AudioSynth::Render(std::string name,
                                              std::span<const SynthVoice> voices) {
  int length = 0;
  for (const SynthVoice& voice : voices) {
    // Each part is rounded up by itself, as in MixVoice. Rounding the sum could come out a sample
    // short: 4.41 + 4.41 gives 9, while 5 + 5 gives 10. With no voices the length stays 0 and the
    // clip is empty.
    length = std::max(
        length, SecondsToSamples(voice.startSeconds) + SecondsToSamples(voice.envelope.duration()));
  }
  std::vector<float> mix(static_cast<std::size_t>(length), 0.0f);
  std::uint32_t seed = 0x9E3779B9u;
  for (const SynthVoice& voice : voices) {
    MixVoice(voice, seed, mix);
    // Unsigned arithmetic wraps, so this cannot overflow. A voice's seed depends on its place in
    // the list, so reordering voices changes the noise they produce.
    seed += 0x9E3779B9u;
  }
  Normalise(mix);
  return std::make_shared<AudioClip>(std::move(name), std::move(mix));
}

}  // namespace engine
