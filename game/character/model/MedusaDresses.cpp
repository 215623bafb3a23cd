#include "game/character/model/MedusaDresses.h"

#include <array>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/MeshFactory.h"
#include "game/character/RigidSkinRenderer.h"
#include "game/character/model/BoneMeshBuilder.h"
#include "game/character/model/MedusaMaterials.h"
#include "game/character/model/MedusaSkeleton.h"
#include "game/character/model/Placement.h"

namespace game {

namespace {

using engine::MeshFactory;
using Bone = engine::HumanBodyBones;
using MaterialPtr = std::shared_ptr<engine::Material>;

// A dress's slots: its main cloth, its trim, and a third for belts and leather.
enum Slot { kCloth = 0, kTrim, kLeather, kSlotCount };

// A skirt's outline from the waist down, relative to the hips bone: heights and radii.
using SkirtOutline = std::span<const engine::MeshFactory::TubePoint>;

constexpr std::array<engine::MeshFactory::TubePoint, 4> kLongSkirt{{
    {{0.0f, 0.1f, 0.0f}, 0.15f},
    {{0.0f, -0.1f, 0.0f}, 0.2f},
    {{0.0f, -0.5f, 0.0f}, 0.27f},
    {{0.0f, -0.88f, 0.0f}, 0.34f},
}};
constexpr std::array<engine::MeshFactory::TubePoint, 3> kShortSkirt{{
    {{0.0f, 0.1f, 0.0f}, 0.15f},
    {{0.0f, -0.1f, 0.0f}, 0.21f},
    {{0.0f, -0.38f, 0.0f}, 0.27f},
}};
constexpr std::array<engine::MeshFactory::TubePoint, 4> kGown{{
    {{0.0f, 0.1f, 0.0f}, 0.15f},
    {{0.0f, -0.05f, 0.0f}, 0.2f},
    {{0.0f, -0.45f, 0.0f}, 0.32f},
    {{0.0f, -0.9f, 0.0f}, 0.46f},
}};
constexpr std::array<engine::MeshFactory::TubePoint, 3> kBattleSkirt{{
    {{0.0f, 0.05f, 0.0f}, 0.16f},
    {{0.0f, -0.12f, 0.0f}, 0.22f},
    {{0.0f, -0.36f, 0.0f}, 0.28f},
}};
// Skirts are a little flatter front to back than across.
constexpr glm::vec3 kSkirtShape{1.0f, 1.0f, 0.85f};
// Below this depth under the hips a skirt swings with the thighs; above it, round the waist, it
// stays with the hips.
constexpr float kSkirtSplit = 0.2f;
// Around a skirt and its bands alike, so that the bands follow the cloth where it stretches
// across the seams between the legs; fine enough that the stretched strips there stay narrow.
constexpr int kSkirtSides = 40;

// The bodice over the chest and waist, in the cloth slot; armour is a little broader.
void AddBodice(BoneMeshBuilder& dress, float breadth) {
  dress.Add(*MeshFactory::Capsule(0.162f, 0.38f, 16, 6), Bone::Chest,
            Placement::At({0.0f, 0.07f, 0.0f}, {1.06f * breadth, 1.0f, 0.8f * breadth}), kCloth);
  dress.Add(*MeshFactory::Capsule(0.13f, 0.3f, 16, 6), Bone::Spine,
            Placement::At({0.0f, 0.1f, 0.0f}, {1.08f * breadth, 1.0f, 0.88f * breadth}), kCloth);
}

void AddSkirt(BoneMeshBuilder& dress, SkirtOutline outline, int slot) {
  dress.AddOverLegs(*MeshFactory::Tube(outline, kSkirtSides), Placement::At({}, kSkirtShape),
                    kSkirtSplit, slot);
}

// A band round the skirt at one of its outline points.
void AddBand(BoneMeshBuilder& dress, const engine::MeshFactory::TubePoint& at, float thickness,
             int slot) {
  dress.AddOverLegs(*MeshFactory::Torus(at.radius, thickness, kSkirtSides, 6),
                    Placement::At(at.position, kSkirtShape), kSkirtSplit, slot);
}

void AddBelt(BoneMeshBuilder& dress, int slot) {
  dress.Add(*MeshFactory::Torus(0.14f, 0.022f, 20, 6), Bone::Spine,
            Placement::At({0.0f, 0.0f, 0.0f}, {1.08f, 1.0f, 0.9f}), slot);
}

void BuildChiton(BoneMeshBuilder& dress) {
  AddBodice(dress, 1.0f);
  AddSkirt(dress, kLongSkirt, kCloth);
  AddBelt(dress, kTrim);
  AddBand(dress, kLongSkirt.back(), 0.02f, kTrim);
  // One shoulder strap across the chest, Greek fashion.
  dress.Add(*MeshFactory::Box({0.07f, 0.42f, 0.27f}), Bone::Chest,
            Placement::Turned({0.05f, 0.12f, 0.0f}, {0.0f, 0.0f, 28.0f}), kCloth);
}

void BuildTunic(BoneMeshBuilder& dress) {
  AddBodice(dress, 1.0f);
  AddSkirt(dress, kShortSkirt, kCloth);
  AddBand(dress, kShortSkirt.back(), 0.022f, kTrim);
  AddBelt(dress, kLeather);
  dress.Add(*MeshFactory::Torus(0.085f, 0.028f, 16, 6), Bone::Chest,
            Placement::At({0.0f, 0.24f, 0.0f}), kTrim);
}

void BuildGown(BoneMeshBuilder& dress) {
  AddBodice(dress, 1.0f);
  AddSkirt(dress, kGown, kCloth);
  AddBand(dress, kGown.back(), 0.028f, kTrim);
  AddBand(dress, kGown[2], 0.02f, kTrim);
  AddBelt(dress, kTrim);
  // A broad gold collar and puffed sleeves.
  dress.Add(*MeshFactory::Torus(0.15f, 0.032f, 20, 6), Bone::Chest,
            Placement::At({0.0f, 0.21f, 0.0f}, {1.0f, 1.0f, 0.8f}), kTrim);
  dress.AddPair(*MeshFactory::Sphere(0.088f, 12, 8), Bone::LeftUpperArm, Bone::RightUpperArm,
                Placement::At({0.0f, -0.02f, 0.0f}), kCloth);
}

void BuildArmour(BoneMeshBuilder& dress) {
  AddBodice(dress, 1.08f);
  AddSkirt(dress, kBattleSkirt, kTrim);
  AddBelt(dress, kLeather);
  // Pauldrons, and a cape down her back, the view the player has most.
  dress.AddPair(*MeshFactory::Sphere(0.5f, 12, 8), Bone::LeftUpperArm, Bone::RightUpperArm,
                Placement::At({0.01f, 0.02f, 0.0f}, {0.2f, 0.14f, 0.2f}), kCloth);
  dress.Add(*MeshFactory::Box({0.36f, 0.85f, 0.025f}), Bone::Chest,
            Placement::Turned({0.0f, -0.24f, -0.17f}, {-10.0f, 0.0f, 0.0f}), kTrim);
}

// In the order of kColours.
struct DressLook {
  const char* name;
  void (*build)(BoneMeshBuilder&);
  float clothGlow;
};

constexpr std::array<DressLook, MedusaMaterials::kDressLevels> kDresses{{
    {"Dress Chiton", BuildChiton, 0.0f},
    {"Dress Tunic", BuildTunic, 0.0f},
    {"Dress Gown", BuildGown, 0.05f},
    {"Dress Armour", BuildArmour, 0.12f},
}};

glm::vec4 Opaque(const glm::vec3& colour) {
  return glm::vec4(colour, 1.0f);
}

}  // namespace

std::vector<engine::Ref<engine::GameObject>> MedusaDresses::Build(engine::Scene& scene,
                                                                  engine::Transform& root,
                                                                  const MedusaSkeleton& skeleton) {
  std::vector<engine::Ref<engine::GameObject>> dresses;
  for (std::size_t level = 0; level < kDresses.size(); ++level) {
    const DressLook& look = kDresses[level];
    const Colours& colours = kColours[level];
    BoneMeshBuilder dress(skeleton, kSlotCount);
    look.build(dress);
    engine::GameObject& object = scene.CreateGameObject(look.name, &root);
    const std::string name = look.name;
    dress.Finish(
        object, name,
        {MedusaMaterials::Plain((name + " Cloth").c_str(), Opaque(colours.cloth), look.clothGlow),
         MedusaMaterials::Plain((name + " Trim").c_str(), Opaque(colours.trim), 0.1f),
         MedusaMaterials::Plain((name + " Leather").c_str(), Opaque(colours.leather))});
    object.SetActive(false);
    dresses.emplace_back(object);
  }
  return dresses;
}

}  // namespace game
