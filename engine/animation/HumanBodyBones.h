#pragma once

#include <cstddef>

namespace engine {

// The bones of a humanoid character that code and clips can name without knowing the
// hierarchy; an Avatar maps each one to a transform of the character.
enum class HumanBodyBones {
  Hips,
  Spine,
  Chest,
  UpperChest,
  Neck,
  Head,
  Jaw,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  LeftToes,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  RightToes,
  LeftShoulder,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightShoulder,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  LastBone,  // the count, not a bone
};

inline constexpr std::size_t kHumanBoneCount = static_cast<std::size_t>(HumanBodyBones::LastBone);

// The bone's name as written above ("LeftUpperLeg"); "LastBone" for the count and beyond.
const char* ToString(HumanBodyBones bone);

}  // namespace engine
