/*
 * Turns haptic requests into strengths for two motors and a duration, either from a fixed table of
 * presets or by splitting an amplitude between the motors according to frequency.
 */
#include "engine/platform/GamepadRumble.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

float Clamp01OrZero(float value) {
  // NaN is caught first because comparisons with it are false, which a clamp cannot be relied on
  // to handle.
  return std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
}

}  // namespace

GamepadRumble GamepadRumble::ForPreset(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection:
      return {0.0f, 0.3f, 0.02f};
    case HapticPreset::Success:
      return {0.3f, 0.6f, 0.12f};
    case HapticPreset::Warning:
      return {0.55f, 0.4f, 0.16f};
    case HapticPreset::Failure:
      return {0.9f, 0.5f, 0.25f};
    case HapticPreset::LightImpact:
      return {0.2f, 0.35f, 0.025f};
    case HapticPreset::MediumImpact:
      return {0.45f, 0.5f, 0.035f};
    case HapticPreset::HeavyImpact:
      return {0.8f, 0.6f, 0.05f};
    case HapticPreset::RigidImpact:
      return {0.3f, 0.8f, 0.025f};
    case HapticPreset::SoftImpact:
      return {0.5f, 0.15f, 0.06f};
  }
  // Reached only by a value outside the enumerators; the result is no rumble at all.
  return {};
}

GamepadRumble GamepadRumble::ForConstant(float amplitude, float frequency, float seconds) {
  // Amplitude 0.5 at frequency 0.36 gives low 0.5 * 0.8 = 0.4 and high 0.5 * 0.6 = 0.3, and 0.16 +
  // 0.09 is 0.5 squared.
  const float power = Clamp01OrZero(amplitude);
  const float high = Clamp01OrZero(frequency);
  // Square roots split the power so that low^2 + high^2 = power^2 at every frequency.
  return {power * std::sqrt(1.0f - high), power * std::sqrt(high),
          std::isnan(seconds) ? 0.0f : std::max(seconds, 0.0f)};
}

}  // namespace engine
