#pragma once

namespace engine {

// Shapes an Oscillator makes. Square is band-limited, so high notes do not alias into
// whistles; Noise ignores the frequency.
enum class Waveform { Sine, Square, Triangle, Noise };

}  // namespace engine
