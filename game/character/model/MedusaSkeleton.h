#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "engine/animation/Avatar.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Transform.h"

namespace engine {
class Scene;
}

namespace game {

// The gorgon's humanoid bones: a hips bone one unit above her feet, the spine up to the head,
// arms from the chest and legs from the hips, every bone unturned at rest. Her animator finds
// them through the avatar.
class MedusaSkeleton {
 public:
  // Makes the bones below root and maps them on the avatar.
  static MedusaSkeleton Build(engine::Scene& scene, engine::Transform& root);

  engine::Transform& Bone(engine::HumanBodyBones bone) const;
  // The bone, or nullptr for a humanoid bone this skeleton does not have.
  engine::Transform* Find(engine::HumanBodyBones bone) const;
  // The bone's place in root's space at rest, plus offset.
  glm::vec3 At(engine::HumanBodyBones bone, const glm::vec3& offset = glm::vec3(0.0f)) const;
  const engine::Avatar& avatar() const { return m_avatar; }

 private:
  engine::Transform* m_root = nullptr;
  std::array<engine::Transform*, engine::kHumanBoneCount> m_bones{};
  engine::Avatar m_avatar;
};

}  // namespace game
