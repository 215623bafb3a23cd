/*
 * Turns each haptics call into one record at the end of a shared list, so presets, constant
 * vibrations and stops keep their order relative to each other.
 */
#include "engine/platform/RecordingHaptics.h"

namespace engine {

void RecordingHaptics::PlayPreset(HapticPreset preset) {
  m_calls.push_back({.kind = HapticsCall::Kind::Preset, .preset = preset});
}

void RecordingHaptics::PlayConstant(float amplitude, float frequency, float seconds) {
  m_calls.push_back({.kind = HapticsCall::Kind::Constant,
                     .amplitude = amplitude,
                     .frequency = frequency,
                     .seconds = seconds});
}

void RecordingHaptics::Stop() {
  m_calls.push_back({.kind = HapticsCall::Kind::Stop});
}

}  // namespace engine
