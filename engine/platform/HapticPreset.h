#pragma once

namespace engine {

// The standard feedback patterns of phone haptics libraries; each device maps them to what it
// can do.
enum class HapticPreset {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

}  // namespace engine
