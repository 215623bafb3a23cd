#include "game/collection/HairMachineModel.h"

#include <cmath>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/collection/CatalogHair.h"
#include "game/collection/CollectTrigger.h"
#include "game/collection/CollectableHair.h"
#include "game/collection/CollectableHairController.h"
#include "game/core/EX_GameManager.h"
#include "game/runner/LookAtCamera.h"

namespace game {

namespace {

using engine::MeshFactory;
using TubePoint = MeshFactory::TubePoint;

// The press: a plinth on the road, a bed block the lock stands on, two columns and a head
// across them, and the ram hanging under the head.
constexpr glm::vec3 kPlinthSize{1.9f, 0.3f, 1.4f};
constexpr glm::vec3 kBedSize{1.2f, HairMachineModel::kPieceHeight - 0.3f, 1.0f};
constexpr float kColumnX = 0.8f;
constexpr glm::vec3 kColumnSize{0.22f, 3.4f, 0.3f};
constexpr glm::vec3 kHeadSize{1.95f, 0.45f, 1.15f};
constexpr float kHeadY = 3.8f;
constexpr glm::vec3 kRamSize{0.95f, 0.35f, 0.8f};
// The ram comes down this far, onto the top of the coil.
constexpr float kRamTravel = 0.5f;

// The lock: a coil narrowing as it rises, then a neck lifting a head that looks at the runner.
constexpr int kCoilPoints = 40;
constexpr float kCoilTurns = 2.3f;
constexpr float kCoilHeight = 0.75f;
constexpr float kCoilBottomReach = 0.36f;
constexpr float kCoilTopReach = 0.14f;
constexpr float kBodyRadius = 0.12f;
constexpr float kHeadRadius = 0.17f;
constexpr int kSides = 10;

// The volumes: bullets hit the whole press; the runner touches a slightly deeper one.
constexpr glm::vec3 kVolumeSize{1.9f, 4.0f, 1.4f};
constexpr glm::vec3 kTouchSize{2.0f, 3.0f, 1.8f};

constexpr float kLabelFontSize = 0.8f;
constexpr glm::vec2 kLabelSize{3.0f, 1.2f};
constexpr glm::vec4 kLabelOutline{0.08f, 0.05f, 0.12f, 1.0f};

// Chrome-white frame with hot-pink trim, so the machine reads as a beauty salon gadget on the
// road; a dark steel ram.
constexpr glm::vec4 kFrameColour{0.92f, 0.93f, 0.97f, 1.0f};
constexpr glm::vec4 kAccentColour{1.0f, 0.3f, 0.62f, 1.0f};
constexpr glm::vec4 kRamColour{0.3f, 0.32f, 0.4f, 1.0f};
constexpr glm::vec4 kLockColour{0.35f, 0.8f, 0.4f, 1.0f};

std::vector<TubePoint> LockPath() {
  std::vector<TubePoint> points;
  for (int p = 0; p < kCoilPoints; ++p) {
    const float t = static_cast<float>(p) / static_cast<float>(kCoilPoints - 1);
    const float angle = t * kCoilTurns * engine::Mathf::PI * 2.0f;
    const float reach = kCoilBottomReach + (kCoilTopReach - kCoilBottomReach) * t;
    points.push_back(
        {{reach * std::sin(angle), kBodyRadius + kCoilHeight * t, reach * std::cos(angle)},
         kBodyRadius * (1.0f - 0.25f * t)});
  }
  // The neck rises from the coil's end and bends forward (+z, towards the runner once the lock
  // is turned round); the head swells and tapers to the snout.
  const glm::vec3 top = points.back().position;
  const glm::vec3 forward = glm::vec3(0.0f, 0.0f, 1.0f);
  points.push_back({top + glm::vec3(0.0f, 0.18f, 0.02f), kBodyRadius * 0.75f});
  points.push_back({top + glm::vec3(0.0f, 0.32f, 0.1f), kBodyRadius * 0.85f});
  points.push_back({top + glm::vec3(0.0f, 0.38f, 0.0f) + forward * 0.25f, kHeadRadius});
  points.push_back({top + glm::vec3(0.0f, 0.37f, 0.0f) + forward * 0.42f, kHeadRadius * 0.8f});
  points.push_back({top + glm::vec3(0.0f, 0.34f, 0.0f) + forward * 0.54f, kHeadRadius * 0.35f});
  return points;
}

std::shared_ptr<engine::Material> FirstHairMaterial(const engine::Scene& scene,
                                                    const HairMachineModel::Look& look) {
  // Looked up, not asked for: a level built without a game manager must not make one.
  const auto* manager = scene.FindObjectOfType<EX_GameManager>();
  if (manager != nullptr && !manager->hairMaterials.empty() && manager->hairMaterials.front()) {
    return manager->hairMaterials.front();
  }
  return look.lockMaterial;
}

std::shared_ptr<const engine::Prefab> CatalogueLock(std::shared_ptr<engine::Mesh> lock,
                                                    std::shared_ptr<engine::Material> material) {
  return std::make_shared<const engine::Prefab>(
      "CatalogHair", [lock, material](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& piece = scene.CreateGameObject("CatalogHair");
        auto& renderer = piece.AddComponent<engine::MeshRenderer>();
        renderer.SetMesh(lock);
        renderer.SetSharedMaterial(material);
        piece.AddComponent<CatalogHair>();
        return piece;
      });
}

void AddPress(engine::GameObject& root, const HairMachineModel::Look& look) {
  engine::MeshRenderer::AddPart(root, "Plinth", look.plinth, {0.0f, kPlinthSize.y / 2.0f, 0.0f},
                                look.accentMaterial);
  engine::MeshRenderer::AddPart(
      root, "Bed", look.bed, {0.0f, kPlinthSize.y + kBedSize.y / 2.0f, 0.0f}, look.frameMaterial);
  for (const float x : {-kColumnX, kColumnX}) {
    engine::MeshRenderer::AddPart(root, "Column", look.column,
                                  {x, kPlinthSize.y + kColumnSize.y / 2.0f, 0.0f},
                                  look.frameMaterial);
  }
  engine::MeshRenderer::AddPart(root, "Head", look.head, {0.0f, kHeadY, 0.0f}, look.accentMaterial);
}

engine::SkinnedMeshRenderer& AddRam(engine::GameObject& root, const HairMachineModel::Look& look) {
  engine::GameObject& ram = root.CreateChild("Ram", {0.0f, kHeadY - kHeadSize.y / 2.0f, 0.0f});
  auto& renderer = ram.AddComponent<engine::SkinnedMeshRenderer>();
  renderer.SetMesh(look.ram);
  renderer.SetSharedMaterial(look.ramMaterial);
  return renderer;
}

engine::GameObject& AddLock(engine::GameObject& root, const HairMachineModel::Look& look) {
  engine::GameObject& lock = root.CreateChild("Hair", {0.0f, HairMachineModel::kPieceHeight, 0.0f});
  // Turned round to face the runner: it rides the belt backwards along its facing, along +z.
  lock.transform().SetLocalRotation(glm::angleAxis(engine::Mathf::PI, glm::vec3(0.0f, 1.0f, 0.0f)));
  auto& renderer = lock.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(look.lock);
  renderer.SetSharedMaterial(FirstHairMaterial(root.scene(), look));
  lock.AddComponent<CollectableHairController>()._catalogaHair = look.catalogueLock;
  return lock;
}

engine::TextLabel& AddLabel(engine::GameObject& root) {
  engine::GameObject& holder =
      root.CreateChild("HealthText", {0.0f, HairMachineModel::kLabelHeight, 0.0f});
  holder.AddComponent<LookAtCamera>();
  auto& label = holder.AddComponent<engine::TextLabel>();
  label.SetFontSize(kLabelFontSize);
  label.SetFontStyle(engine::FontStyle::Bold);
  label.SetOutline(kLabelOutline, kLabelFontSize * 0.08f);
  label.SetWordWrap(false);
  label.rectTransform()->SetSizeDelta(kLabelSize);
  return label;
}

void AddVolume(engine::GameObject& object, const glm::vec3& size) {
  auto& volume = object.AddComponent<engine::BoxCollider>();
  volume.SetIsTrigger(true);
  volume.SetCenter({0.0f, size.y / 2.0f, 0.0f});
  volume.SetSize(size);
}

}  // namespace

HairMachineModel::Look HairMachineModel::MakeLook() {
  Look look;
  look.plinth = MeshFactory::Box(kPlinthSize);
  look.bed = MeshFactory::Box(kBedSize);
  look.column = MeshFactory::Box(kColumnSize);
  look.head = MeshFactory::Box(kHeadSize);
  look.ram = RamMesh(kRamTravel);
  look.lock = MeshFactory::Tube(LockPath(), kSides);
  look.frameMaterial = engine::Material::Glowing("Machine Frame", kFrameColour, 0.1f);
  look.accentMaterial = engine::Material::Glowing("Machine Trim", kAccentColour, 0.3f);
  look.ramMaterial = engine::Material::Glowing("Machine Ram", kRamColour, 0.05f);
  look.lockMaterial = engine::Material::Glowing("Hair Lock", kLockColour, 0.2f);
  look.catalogueLock = CatalogueLock(look.lock, look.lockMaterial);
  return look;
}

CollectableHair& HairMachineModel::Build(engine::Scene& scene, const Look& look) {
  engine::GameObject& root = scene.CreateGameObject("HairMachine");
  AddVolume(root, kVolumeSize);
  AddPress(root, look);
  engine::GameObject& touch = root.CreateChild("CollectTrigger");
  AddVolume(touch, kTouchSize);
  touch.AddComponent<CollectTrigger>();
  auto& machine = root.AddComponent<CollectableHair>();
  machine._permaMachine = AddRam(root, look);
  machine._hair = AddLock(root, look);
  machine._healthText = AddLabel(root);
  return machine;
}

std::shared_ptr<engine::Mesh> HairMachineModel::RamMesh(float travel) {
  std::shared_ptr<engine::Mesh> mesh = MeshFactory::Box(kRamSize);
  std::vector<glm::vec3> open = mesh->positions();
  std::vector<glm::vec3> pressed(open.size());
  for (std::size_t i = 0; i < open.size(); ++i) {
    // Hanging under the head (its top at local y 0), and lower by travel when pressed.
    open[i].y -= kRamSize.y / 2.0f;
    pressed[i] = open[i] - glm::vec3(0.0f, travel, 0.0f);
  }
  std::vector<glm::vec3> normals = mesh->normals();
  mesh->SetVertices(std::move(open), normals, mesh->uvs());
  mesh->AddBlendShape("Press", std::move(pressed), std::move(normals));
  return mesh;
}

}  // namespace game
