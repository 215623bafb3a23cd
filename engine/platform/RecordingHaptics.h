#pragma once

#include <vector>

#include "engine/platform/HapticsBackend.h"

namespace engine {

// One call a RecordingHaptics received; fields a call does not carry keep their defaults.
struct HapticsCall {
  enum class Kind { Preset, Constant, Stop };

  Kind kind = Kind::Stop;
  HapticPreset preset = HapticPreset::Selection;
  float amplitude = 0.0f;
  float frequency = 0.0f;
  float seconds = 0.0f;
};

// Vibrates nothing and keeps every call in order, for tests of the game's feedback.
class RecordingHaptics final : public HapticsBackend {
 public:
  void PlayPreset(HapticPreset preset) override;
  void PlayConstant(float amplitude, float frequency, float seconds) override;
  void Stop() override;

  const std::vector<HapticsCall>& calls() const { return m_calls; }
  void Clear() { m_calls.clear(); }

 private:
  std::vector<HapticsCall> m_calls;
};

}  // namespace engine
