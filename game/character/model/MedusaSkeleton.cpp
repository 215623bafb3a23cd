/*
 * Lays out the humanoid bones as scene objects from a table and records each one's path for the
 * avatar. Build walks the table once; afterwards the lookups go through an array indexed by bone.
 * The skeleton only points at the transforms, so it is usable while those objects live.
 */
#include "game/character/model/MedusaSkeleton.h"

#include <string>

#include "engine/core/Scene.h"

namespace game {

namespace {

using BoneId = engine::HumanBodyBones;

struct BoneLayout {
  BoneId bone;
  BoneId parent;  // LastBone: the skeleton's root
  glm::vec3 local;
};

// Parents come before their children.
constexpr BoneLayout kBones[] = {
    {BoneId::Hips, BoneId::LastBone, {0.0f, 1.0f, 0.0f}},
    {BoneId::Spine, BoneId::Hips, {0.0f, 0.1f, 0.0f}},
    {BoneId::Chest, BoneId::Spine, {0.0f, 0.24f, 0.0f}},
    {BoneId::Neck, BoneId::Chest, {0.0f, 0.24f, 0.0f}},
    {BoneId::Head, BoneId::Neck, {0.0f, 0.08f, 0.0f}},
    {BoneId::LeftUpperArm, BoneId::Chest, {-0.21f, 0.18f, 0.0f}},
    {BoneId::LeftLowerArm, BoneId::LeftUpperArm, {0.0f, -0.29f, 0.0f}},
    {BoneId::LeftHand, BoneId::LeftLowerArm, {0.0f, -0.26f, 0.0f}},
    {BoneId::RightUpperArm, BoneId::Chest, {0.21f, 0.18f, 0.0f}},
    {BoneId::RightLowerArm, BoneId::RightUpperArm, {0.0f, -0.29f, 0.0f}},
    {BoneId::RightHand, BoneId::RightLowerArm, {0.0f, -0.26f, 0.0f}},
    {BoneId::LeftUpperLeg, BoneId::Hips, {-0.1f, -0.04f, 0.0f}},
    {BoneId::LeftLowerLeg, BoneId::LeftUpperLeg, {0.0f, -0.44f, 0.0f}},
    {BoneId::LeftFoot, BoneId::LeftLowerLeg, {0.0f, -0.43f, 0.0f}},
    {BoneId::RightUpperLeg, BoneId::Hips, {0.1f, -0.04f, 0.0f}},
    {BoneId::RightLowerLeg, BoneId::RightUpperLeg, {0.0f, -0.44f, 0.0f}},
    {BoneId::RightFoot, BoneId::RightLowerLeg, {0.0f, -0.43f, 0.0f}},
};

std::size_t Index(BoneId bone) {
  return static_cast<std::size_t>(bone);
}

}  // namespace

MedusaSkeleton MedusaSkeleton::Build(engine::Scene& scene, engine::Transform& root) {
  MedusaSkeleton skeleton;
  skeleton.m_root = &root;
  std::array<std::string, engine::kHumanBoneCount> paths;
  for (const BoneLayout& layout : kBones) {
    const bool atRoot = layout.parent == BoneId::LastBone;
    // Relies on the table's order: a parent listed later would still be null here.
    engine::Transform& parent = atRoot ? root : *skeleton.m_bones[Index(layout.parent)];
    engine::GameObject& bone = scene.CreateGameObject(engine::ToString(layout.bone), &parent);
    bone.transform().SetLocalPosition(layout.local);
    skeleton.m_bones[Index(layout.bone)] = &bone.transform();
    const std::string name = engine::ToString(layout.bone);
    // Paths start below the root, whose own name is left out, as in Hips/Spine/Chest.
    paths[Index(layout.bone)] = atRoot ? name : paths[Index(layout.parent)] + "/" + name;
    skeleton.m_avatar.SetBonePath(layout.bone, paths[Index(layout.bone)]);
  }
  return skeleton;
}

// Only for bones in the table; use Find when the bone may be missing.
engine::Transform& MedusaSkeleton::Bone(engine::HumanBodyBones bone) const {
  return *m_bones[Index(bone)];
}

engine::Transform* MedusaSkeleton::Find(engine::HumanBodyBones bone) const {
  return Index(bone) < m_bones.size() ? m_bones[Index(bone)] : nullptr;
}

// Reads the bone's current position, so it gives the rest place only before a pose is applied.
// Converting to root space cancels the root's own turn; the offset is added afterwards, along the
// root's axes.
glm::vec3 MedusaSkeleton::At(engine::HumanBodyBones bone, const glm::vec3& offset) const {
  return m_root->InverseTransformPoint(Bone(bone).position()) + offset;
}

}  // namespace game
