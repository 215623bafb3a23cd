#pragma once

namespace engine {

// The transform value a clip curve drives. Rotation is driven as local Euler degrees (the
// engine's z, x, y order); UniformScale sets all three scale axes at once. The values come in
// groups of three axes in the order x, y, z: the pose code indexes by that.
enum class AnimatedProperty {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalEulerX,
  LocalEulerY,
  LocalEulerZ,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
  UniformScale,
};

}  // namespace engine
