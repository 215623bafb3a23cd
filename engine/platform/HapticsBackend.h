#pragma once

#include "engine/platform/HapticPreset.h"

namespace engine {

// A device that vibrates: a phone's motor, a gamepad's rumble, or a recording for tests.
// Reached through Haptics, which holds the global enable flag. Main thread only.
class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;

  virtual void PlayPreset(HapticPreset preset) = 0;
  // amplitude and frequency on 0..1 as the game gives them (the device clamps); seconds.
  virtual void PlayConstant(float amplitude, float frequency, float seconds) = 0;
  // Ends any running vibration at once.
  virtual void Stop() = 0;
};

}  // namespace engine
