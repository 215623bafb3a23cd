/*
 * Collects primitives into one mesh while noting, for each vertex, the number of the bone it
 * follows. The Add methods turn a placement relative to a bone into one in the skeleton's space
 * and pass it to the assembler; Finish hands the assembled mesh, the bones and the vertex bone
 * numbers to a renderer.
 */
#include "game/character/model/BoneMeshBuilder.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "game/character/RigidSkinRenderer.h"

namespace game {

namespace {

// Vertices closer than this to the middle between the legs lie on the seam.
constexpr float kSeamWidth = 1e-3f;

}  // namespace

// The skeleton is kept by reference, so it must outlive the builder.
BoneMeshBuilder::BoneMeshBuilder(const MedusaSkeleton& skeleton, int slotCount)
    : m_skeleton(skeleton), m_assembler(slotCount) {
}

void BoneMeshBuilder::Add(const engine::Mesh& primitive, engine::HumanBodyBones bone,
                          const glm::mat4& fromBone, int slot) {
  const glm::mat4 placement = glm::translate(glm::mat4(1.0f), m_skeleton.At(bone)) * fromBone;
  m_assembler.Add(primitive, placement, slot, static_cast<std::uint8_t>(bone));
}

void BoneMeshBuilder::AddPair(const engine::Mesh& primitive, engine::HumanBodyBones left,
                              engine::HumanBodyBones right, const glm::mat4& fromBone, int slot) {
  Add(primitive, right, fromBone, slot);
  // The mirror stands to the left of fromBone, so it flips the offset as well as the shape: a part
  // 0.1 to the right of its bone ends up 0.1 to the left of the other one.
  const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), {-1.0f, 1.0f, 1.0f});
  Add(primitive, left, mirror * fromBone, slot);
}

void BoneMeshBuilder::AddOverLegs(const engine::Mesh& primitive, const glm::mat4& fromHips,
                                  float splitBelowHips, int slot) {
  using Bone = engine::HumanBodyBones;
  const glm::vec3 hips = m_skeleton.At(Bone::Hips);
  // A height in the skeleton's space: hips at y 1.0 and a splitBelowHips of 0.1 put the split at
  // 0.9.
  const float split = hips.y - splitBelowHips;
  const auto boneAt = [split](const glm::vec3& position) {
    Bone bone = Bone::Hips;
    // The seam between the legs stays with the hips, so the cloth stretches across it.
    if (position.y < split && std::abs(position.x) > kSeamWidth) {
      bone = position.x < 0.0f ? Bone::LeftUpperLeg : Bone::RightUpperLeg;
    }
    return static_cast<std::uint8_t>(bone);
  };
  m_assembler.Add(primitive, glm::translate(glm::mat4(1.0f), hips) * fromHips, slot, boneAt);
}

RigidSkinRenderer& BoneMeshBuilder::Finish(
    engine::GameObject& object, std::string meshName,
    std::vector<std::shared_ptr<engine::Material>> materials) const {
  // Indexed by the bone's enum value, the same number the Add methods store for each vertex. Bind
  // takes the current pose as the rest pose, so the skeleton must not have been posed yet.
  std::vector<engine::Ref<engine::Transform>> bones(engine::kHumanBoneCount);
  for (std::size_t b = 0; b < engine::kHumanBoneCount; ++b) {
    bones[b] = m_skeleton.Find(static_cast<engine::HumanBodyBones>(b));
  }
  auto& renderer = object.AddComponent<RigidSkinRenderer>();
  renderer.SetSharedMaterials(std::move(materials));
  renderer.Bind(m_assembler.Build(std::move(meshName)), std::move(bones),
                m_assembler.vertexBones());
  return renderer;
}

}  // namespace game
