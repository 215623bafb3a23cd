#pragma once

#include "engine/platform/HapticPreset.h"

namespace engine {

class HapticsBackend;

// The game's way to vibrate the device: Haptics::Play(HapticPreset::Success). While haptics
// are switched off (SetHapticsActive(false)) no call reaches the device, Stop included.
// With no backend set nothing happens. Main thread only.
class Haptics {
 public:
  // Not owned; null: nothing vibrates. The application sets it at start-up and clears it
  // before destroying the backend.
  static void SetBackend(HapticsBackend* backend);
  static HapticsBackend* backend();

  static void Play(HapticPreset preset);
  // A steady vibration: amplitude and frequency on 0..1, for the given seconds.
  static void PlayConstant(float amplitude, float frequency, float seconds);
  // Ends a running vibration.
  static void Stop();

  // The global enable flag (default true). Switching it off does not stop a running
  // vibration: call Stop first.
  static void SetHapticsActive(bool active);
  static bool hapticsActive();
};

}  // namespace engine
