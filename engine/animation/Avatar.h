#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/animation/HumanBodyBones.h"

namespace engine {

class Transform;

// Where each humanoid bone sits in a character's hierarchy: a path of object names separated
// by '/', relative to the object that carries the Animator ("Hips/Spine/Chest"). Filled by
// whoever builds the character; unmapped bones have an empty path.
class Avatar {
 public:
  // Maps the bone to the path (empty: unmapped). LastBone is refused with an error line.
  void SetBonePath(HumanBodyBones bone, std::string path);
  // The bone's path, or empty when it is unmapped.
  std::string_view BonePath(HumanBodyBones bone) const;
  // The bone's transform below root, or nullptr when it is unmapped or its path is missing.
  Transform* FindBone(const Transform& root, HumanBodyBones bone) const;

 private:
  std::array<std::string, kHumanBoneCount> m_paths;
};

}  // namespace engine
