/*
 * Puts the gorgon's body together from simple primitives, each placed relative to a bone and given
 * a material slot. Build passes one BoneMeshBuilder through the three helpers, then finishes it
 * into a single renderer with one material per slot. The scalp hair goes another way: BuildHair
 * makes an ordinary mesh object under the head bone, so it follows the head as its child. Both
 * need a finished skeleton and filled materials.
 */
#include "game/character/model/MedusaBody.h"

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/model/BoneMeshBuilder.h"
#include "game/character/model/MedusaMaterials.h"
#include "game/character/model/MedusaSkeleton.h"
#include "game/character/model/Placement.h"
#include "game/character/RigidSkinRenderer.h"

namespace game {

namespace {

using engine::MeshFactory;
using Bone = engine::HumanBodyBones;

// A point of the hair texture inside its first light band.
constexpr glm::vec2 kPlainScales{0.5f, 0.02f};

// Each segment is centred about halfway to the next joint: the knee lies 0.44 below the hip, hence
// -0.22, and the ankle 0.43 below the knee, hence -0.21. The capsules' 0.52 and 0.48 exceed those
// gaps, so thigh and shin overlap and cover the knee as it bends.
void AddLegsAndShoes(BoneMeshBuilder& body) {
  body.AddPair(*MeshFactory::Capsule(0.078f, 0.52f, 12, 6), Bone::LeftUpperLeg, Bone::RightUpperLeg,
               Placement::At({0.0f, -0.22f, 0.0f}), MedusaBody::kLegs);
  body.AddPair(*MeshFactory::Capsule(0.062f, 0.48f, 12, 6), Bone::LeftLowerLeg, Bone::RightLowerLeg,
               Placement::At({0.0f, -0.21f, 0.0f}), MedusaBody::kLegs);
  // A shoe lies along the foot, pointing forward.
  body.AddPair(*MeshFactory::Capsule(0.058f, 0.25f, 10, 4), Bone::LeftFoot, Bone::RightFoot,
               Placement::Turned({0.0f, -0.035f, 0.05f}, {90.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.75f}),
               MedusaBody::kShoes);
}

// The bones are unturned at rest, so offsets read in her own axes: x to her right, y up, z
// forward, with the arms hanging along -y. The arm offsets follow the bone lengths in
// MedusaSkeleton and must move with them.
void AddTorsoAndArms(BoneMeshBuilder& body) {
  // A sphere of radius 0.5 is one unit across, so its scale is its size: the hips are 0.33 wide
  // and 0.24 high and deep.
  body.Add(*MeshFactory::Sphere(0.5f, 14, 8), Bone::Hips,
           Placement::At({0.0f, -0.02f, 0.0f}, {0.33f, 0.24f, 0.24f}), MedusaBody::kSkin);
  body.Add(*MeshFactory::Capsule(0.12f, 0.32f), Bone::Spine,
           Placement::At({0.0f, 0.1f, 0.0f}, {1.05f, 1.0f, 0.82f}), MedusaBody::kSkin);
  body.Add(*MeshFactory::Capsule(0.15f, 0.36f), Bone::Chest,
           Placement::At({0.0f, 0.08f, 0.0f}, {1.05f, 1.0f, 0.75f}), MedusaBody::kSkin);
  body.Add(*MeshFactory::Cylinder(0.055f, 0.18f, 12), Bone::Neck,
           Placement::At({0.0f, 0.05f, 0.0f}), MedusaBody::kSkin);
  body.AddPair(*MeshFactory::Sphere(0.075f, 10, 6), Bone::LeftUpperArm, Bone::RightUpperArm,
               Placement::At({-0.01f, 0.0f, 0.0f}), MedusaBody::kSkin);
  body.AddPair(*MeshFactory::Capsule(0.052f, 0.33f, 10, 4), Bone::LeftUpperArm, Bone::RightUpperArm,
               Placement::At({0.0f, -0.14f, 0.0f}), MedusaBody::kSkin);
  body.AddPair(*MeshFactory::Capsule(0.044f, 0.3f, 10, 4), Bone::LeftLowerArm, Bone::RightLowerArm,
               Placement::At({0.0f, -0.13f, 0.0f}), MedusaBody::kSkin);
  body.AddPair(*MeshFactory::Sphere(0.5f, 10, 6), Bone::LeftHand, Bone::RightHand,
               Placement::At({0.0f, -0.03f, 0.0f}, {0.08f, 0.11f, 0.06f}), MedusaBody::kSkin);
  // Gold bands on the upper arms and wrists.
  body.AddPair(*MeshFactory::Torus(0.056f, 0.013f, 12, 6), Bone::LeftUpperArm, Bone::RightUpperArm,
               Placement::At({0.0f, -0.12f, 0.0f}), MedusaBody::kGold);
  // The wrist is 0.26 down the forearm, so 0.24 sits just above the hand. Ring radius 0.047 with a
  // tube of 0.012 reaches out to 0.059, 0.015 proud of the 0.044 arm.
  body.AddPair(*MeshFactory::Torus(0.047f, 0.012f, 12, 6), Bone::LeftLowerArm, Bone::RightLowerArm,
               Placement::At({0.0f, -0.24f, 0.0f}), MedusaBody::kGold);
}

// Paired features name the head bone twice and give their placement for the +x side, her right.
void AddHead(BoneMeshBuilder& body) {
  body.Add(*MeshFactory::Sphere(0.19f, 24, 16), Bone::Head,
           Placement::At({0.0f, 0.17f, 0.0f}, {0.95f, 1.1f, 1.0f}), MedusaBody::kSkin);
  // Pointed ears and a small nose.
  body.AddPair(*MeshFactory::Cone(0.04f, 0.12f, 10), Bone::Head, Bone::Head,
               Placement::Turned({0.18f, 0.19f, -0.01f}, {0.0f, 0.0f, -65.0f}, {1.0f, 1.0f, 0.5f}),
               MedusaBody::kSkin);
  body.Add(*MeshFactory::Cone(0.022f, 0.06f, 8), Bone::Head,
           Placement::Turned({0.0f, 0.15f, 0.195f}, {80.0f, 0.0f, 0.0f}), MedusaBody::kSkin);
  // Big glowing eyes with slit pupils under angry brows.
  body.AddPair(*MeshFactory::Sphere(0.5f, 14, 10), Bone::Head, Bone::Head,
               Placement::At({0.075f, 0.2f, 0.152f}, {0.085f, 0.07f, 0.05f}), MedusaBody::kEyes);
  // The eye's front lies at 0.152 + 0.05 / 2 = 0.177, where the pupil is centred; being 0.01 deep,
  // it shows 0.005 in front. Moving or resizing the eye means moving the pupil too.
  body.AddPair(*MeshFactory::Box({0.016f, 0.05f, 0.01f}), Bone::Head, Bone::Head,
               Placement::At({0.075f, 0.2f, 0.177f}), MedusaBody::kDark);
  // A turn of 16 degrees lifts the outer end of the brow and drops the inner one, which makes the
  // frown.
  body.AddPair(*MeshFactory::Box({0.095f, 0.02f, 0.02f}), Bone::Head, Bone::Head,
               Placement::Turned({0.075f, 0.255f, 0.165f}, {0.0f, 0.0f, 16.0f}), MedusaBody::kDark);
  body.Add(*MeshFactory::Box({0.07f, 0.016f, 0.02f}), Bone::Head,
           Placement::At({0.0f, 0.085f, 0.172f}), MedusaBody::kDark);
  // Gold earrings.
  body.AddPair(*MeshFactory::Sphere(0.022f, 8, 6), Bone::Head, Bone::Head,
               Placement::At({0.185f, 0.1f, 0.0f}), MedusaBody::kGold);
}

// The hair's sphere reads the hair material's texture at one point near its start, the light
// scales: the bands that mark the snakes would make a striped ball of the head.
std::shared_ptr<engine::Mesh> HairMesh() {
  const std::shared_ptr<engine::Mesh> sphere = MeshFactory::Sphere(MedusaBody::kHairRadius, 24, 16);
  // One coordinate per vertex, all the same. The hair material's tiling of 7 turns 0.02 into 0.14
  // of a repeat, so a higher tiling also shifts this point along the bands.
  std::vector<glm::vec2> uvs(sphere->uvs().size(), kPlainScales);
  sphere->SetVertices(sphere->positions(), sphere->normals(), std::move(uvs));
  return sphere;
}

}  // namespace

RigidSkinRenderer& MedusaBody::Build(engine::Scene& scene, engine::Transform& root,
                                     const MedusaSkeleton& skeleton, const MedusaMaterials& look) {
  BoneMeshBuilder body(skeleton, kSlotCount);
  AddLegsAndShoes(body);
  AddTorsoAndArms(body);
  AddHead(body);
  engine::GameObject& object = scene.CreateGameObject("Body", &root);
  // The materials are matched to slots by position, so this list must keep the order of
  // MedusaBody::Slot. Shoes start at dress level 0, and look.shoes must not be empty.
  RigidSkinRenderer& renderer =
      body.Finish(object, "Medusa Body",
                  {look.legs, look.skin, look.eyes, look.dark, look.gold, look.shoes.front()});
  renderer.SetCastsBlobShadow(true);
  return renderer;
}

// The sphere is larger than the head but set back: its front reaches z 0.205 - 0.04 = 0.165,
// behind the face at about 0.19, while its top reaches 0.405 over the skull's 0.379.
engine::GameObject& MedusaBody::BuildHair(engine::Scene& scene, const MedusaSkeleton& skeleton,
                                          const MedusaMaterials& look) {
  engine::GameObject& hair = scene.CreateGameObject("Hair", &skeleton.Bone(Bone::Head));
  // Over the top and back of the head, leaving the face free.
  hair.transform().SetLocalPosition(MedusaBody::kHairCentre);
  auto& renderer = hair.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(HairMesh());
  renderer.SetSharedMaterial(look.hair.front());
  return hair;
}

}  // namespace game
