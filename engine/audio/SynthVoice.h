#pragma once

#include "engine/audio/Envelope.h"
#include "engine/audio/Waveform.h"

namespace engine {

// One layer of a synthesised sound: an oscillator gliding in pitch, shaped by an envelope and
// two optional filters. AudioSynth mixes several of them into a clip.
struct SynthVoice {
  Waveform waveform = Waveform::Sine;
  // The pitch glides exponentially (evenly in musical steps) from start to end over the
  // envelope's duration; equal values hold one note. Ignored by Noise.
  float startHz = 440.0f;
  float endHz = 440.0f;
  Envelope envelope{};
  // Peak amplitude of this layer before the clip is normalised.
  float gain = 1.0f;
  // Where the voice begins in the clip.
  float startSeconds = 0.0f;
  // Low-pass cutoff gliding like the pitch, 12 dB per octave (two one-pole stages); 0 keeps
  // the voice unfiltered.
  float lowPassStartHz = 0.0f;
  float lowPassEndHz = 0.0f;
  // High-pass cutoff, 6 dB per octave; 0 keeps the lows.
  float highPassHz = 0.0f;
};

}  // namespace engine
