/*
 * Names a bone by using its enum value as an index into a fixed table.
 */
#include "engine/animation/HumanBodyBones.h"

#include <array>

namespace engine {

const char* ToString(HumanBodyBones bone) {
  // The order must match the enum's: LeftFoot is 9, so its name is the tenth entry. A name left
  // out would shift the later ones and leave a null pointer at the end.
  static constexpr std::array<const char*, kHumanBoneCount> kNames = {
      "Hips",          "Spine",         "Chest",         "UpperChest",   "Neck",
      "Head",          "Jaw",           "LeftUpperLeg",  "LeftLowerLeg", "LeftFoot",
      "LeftToes",      "RightUpperLeg", "RightLowerLeg", "RightFoot",    "RightToes",
      "LeftShoulder",  "LeftUpperArm",  "LeftLowerArm",  "LeftHand",     "RightShoulder",
      "RightUpperArm", "RightLowerArm", "RightHand",
  };
  const auto index = static_cast<std::size_t>(bone);
  return index < kHumanBoneCount ? kNames[index] : "LastBone";
}

}  // namespace engine
