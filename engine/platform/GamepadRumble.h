#pragma once

#include "engine/platform/HapticPreset.h"

namespace engine {

// A rumble of a gamepad's two motors: the heavy low-frequency one and the light high-frequency
// one, each 0..1, for a time. How phone haptics translate to a pad on desktops.
struct GamepadRumble {
  float lowMotor = 0.0f;
  float highMotor = 0.0f;
  float seconds = 0.0f;

  // A short pulse standing for the preset: taps on the light motor, impacts and failures on
  // the heavy one, longer for the outcome presets.
  static GamepadRumble ForPreset(HapticPreset preset);
  // Low frequencies go to the heavy motor, high ones to the light motor, keeping the felt power
  // at the amplitude; amplitude and frequency are clamped to 0..1, seconds to >= 0.
  static GamepadRumble ForConstant(float amplitude, float frequency, float seconds);
};

}  // namespace engine
