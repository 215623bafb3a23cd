#include "game/finish/FinWallModel.h"

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureFactory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/collection/HairColorTube.h"
#include "game/core/SceneContract.h"
#include "game/finish/FinWall.h"
#include "game/runner/Rotation.h"

namespace game {

namespace {

using engine::MeshFactory;
using MaterialPtr = std::shared_ptr<engine::Material>;

// A bright turquoise that stands out against the warm road, in courses of two shades, under a
// white trim; white money text with a dark outline; steel armour; green bills and gold coins.
constexpr glm::vec4 kWallColour{0.08f, 0.78f, 0.86f, 1.0f};
constexpr glm::vec4 kWallCourse{0.05f, 0.66f, 0.78f, 1.0f};
constexpr glm::vec4 kTrimColour{0.96f, 0.97f, 1.0f, 1.0f};
constexpr glm::vec4 kTextColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kTextOutline{0.02f, 0.2f, 0.28f, 1.0f};
constexpr glm::vec4 kSteelColour{0.64f, 0.68f, 0.75f, 1.0f};
constexpr glm::vec4 kRivetColour{0.36f, 0.39f, 0.45f, 1.0f};
constexpr glm::vec4 kBillColour{0.26f, 0.74f, 0.36f, 1.0f};
constexpr glm::vec4 kCoinColour{1.0f, 0.78f, 0.22f, 1.0f};
constexpr int kCourses = 4;

constexpr float kTrimHeight = 0.18f;
// The face the runner sees, and how far in front of it the label and the armour stand.
constexpr float kFace = -FinWallModel::kDepth / 2.0f;
constexpr float kLabelGap = 0.03f;
constexpr float kPlateThickness = 0.12f;
// The label fills the face left of the tube; long amounts shrink to fit.
constexpr glm::vec3 kLabelAt{-0.45f, FinWallModel::kHeight / 2.0f, kFace - kLabelGap};
constexpr glm::vec2 kLabelSize{6.4f, 1.8f};
constexpr float kLabelFontSize = 1.5f;
constexpr float kLabelMinFontSize = 0.5f;
// The tube stands half sunk into the face, this far right of the middle.
constexpr float kTubeX = 3.45f;
// The armour: bands along the top and bottom edges, a plate at the left end, rivets on the
// bands.
constexpr float kBandHeight = 0.32f;
constexpr float kSidePlateWidth = 0.8f;
constexpr float kRivetRadius = 0.07f;
constexpr int kRivetsPerBand = 7;
// The trigger reaches past the tube's front and a little behind the wall.
constexpr float kTriggerFront = -1.0f;
constexpr float kTriggerBack = 0.6f;
// The money: bills stacked crosswise between two piles of coins, spinning slowly, just above
// the trim; its volume, centred on it, is about the size of the runner once the money grows.
constexpr glm::vec3 kBillSize{0.75f, 0.09f, 0.38f};
constexpr int kBills = 3;
constexpr float kBillSkewDegrees = 14.0f;
constexpr float kCoinRadius = 0.14f;
constexpr float kCoinPileHeight = 0.3f;
constexpr float kCoinPileX = 0.52f;
constexpr float kStackBottom = -0.16f;
constexpr glm::vec3 kMoneyVolume{1.6f, 1.0f, 1.0f};
constexpr float kMoneySpinDegreesPerSecond = 90.0f;

engine::TextLabel& AddLabel(engine::GameObject& wall) {
  auto& label = wall.CreateChild("WallHealthText", kLabelAt).AddComponent<engine::TextLabel>();
  label.SetFontStyle(engine::FontStyle::Bold);
  label.SetColour(kTextColour);
  label.SetOutline(kTextOutline, kLabelFontSize * 0.07f);
  label.SetWordWrap(false);
  label.SetEnableAutoSizing(true);
  label.SetFontSizeMin(kLabelMinFontSize);
  label.SetFontSizeMax(kLabelFontSize);
  label.rectTransform()->SetSizeDelta(kLabelSize);
  return label;
}

engine::GameObject& AddArmour(engine::GameObject& wall, const FinWallModel::Look& look) {
  engine::GameObject& armour = wall.CreateChild("Armor");
  const float z = kFace - kPlateThickness / 2.0f;
  const float rivetZ = z - kPlateThickness / 2.0f;
  const float spacing = look.width / static_cast<float>(kRivetsPerBand);
  for (const float y : {kBandHeight / 2.0f, FinWallModel::kHeight - kBandHeight / 2.0f}) {
    engine::MeshRenderer::AddPart(armour, "Band", look.band, {0.0f, y, z}, look.steelMaterial);
    for (int i = 0; i < kRivetsPerBand; ++i) {
      const float x = -look.width / 2.0f + spacing * (static_cast<float>(i) + 0.5f);
      engine::MeshRenderer::AddPart(armour, "Rivet", look.rivet, {x, y, rivetZ},
                                    look.rivetMaterial);
    }
  }
  engine::MeshRenderer::AddPart(
      armour, "SidePlate", look.sidePlate,
      {(kSidePlateWidth - look.width) / 2.0f, FinWallModel::kHeight / 2.0f, z}, look.steelMaterial);
  armour.SetActive(false);
  return armour;
}

engine::GameObject& AddMoney(engine::GameObject& root, const FinWallModel::Look& look) {
  engine::GameObject& money = root.CreateChild(
      "WallMoney", {0.0f, FinWallModel::kHeight + kTrimHeight - kStackBottom, 0.0f});
  money.SetTag(std::string(Tags::kFinMoney));
  auto& volume = money.AddComponent<engine::BoxCollider>();
  volume.SetIsTrigger(true);
  volume.SetSize(kMoneyVolume);
  engine::GameObject& stack = money.CreateChild("Stack");
  stack.AddComponent<Rotation>().speed = kMoneySpinDegreesPerSecond;
  for (int i = 0; i < kBills; ++i) {
    const float y = kStackBottom + kBillSize.y * (static_cast<float>(i) + 0.5f);
    engine::MeshRenderer::AddPart(stack, "Bill", look.bill, {0.0f, y, 0.0f}, look.billMaterial);
    // Each bill (the stack's children so far) lies a little askew on the one below.
    stack.transform().GetChild(i)->SetLocalEulerAngles(
        {0.0f, kBillSkewDegrees * (static_cast<float>(i) - 1.0f), 0.0f});
  }
  for (const float x : {-kCoinPileX, kCoinPileX}) {
    engine::MeshRenderer::AddPart(stack, "Coins", look.coins,
                                  {x, kStackBottom + kCoinPileHeight / 2.0f, 0.0f},
                                  look.coinMaterial);
  }
  return money;
}

void AddTrigger(engine::GameObject& wall, float width) {
  auto& trigger = wall.AddComponent<engine::BoxCollider>();
  trigger.SetIsTrigger(true);
  trigger.SetCenter({0.0f, FinWallModel::kHeight / 2.0f, (kTriggerFront + kTriggerBack) / 2.0f});
  trigger.SetSize({width, FinWallModel::kHeight, kTriggerBack - kTriggerFront});
}

}  // namespace

FinWallModel::Look FinWallModel::MakeLook(float width) {
  Look look;
  look.width = width;
  look.body = MeshFactory::Box({width, kHeight, kDepth});
  look.trim = MeshFactory::Box({width + 0.1f, kTrimHeight, kDepth + 0.1f});
  look.band = MeshFactory::Box({width + 0.06f, kBandHeight, kPlateThickness});
  look.sidePlate =
      MeshFactory::Box({kSidePlateWidth, kHeight - 2.0f * kBandHeight, kPlateThickness});
  look.rivet = MeshFactory::Sphere(kRivetRadius, 8, 6);
  look.bill = MeshFactory::Box(kBillSize);
  look.coins = MeshFactory::Cylinder(kCoinRadius, kCoinPileHeight, 16);
  look.wallMaterial = engine::Material::Glowing("Fin Wall", glm::vec4(1.0f), 0.0f);
  look.wallMaterial->texture =
      engine::TextureFactory::SharedStripes(64, kCourses, kWallColour, kWallCourse, true);
  look.wallMaterial->emission = kWallColour * 0.15f;
  look.trimMaterial = engine::Material::Glowing("Fin Wall Trim", kTrimColour, 0.2f);
  look.steelMaterial = engine::Material::Glowing("Fin Wall Armour", kSteelColour, 0.08f);
  look.rivetMaterial = engine::Material::Glowing("Fin Wall Rivet", kRivetColour, 0.0f);
  look.billMaterial = engine::Material::Glowing("Fin Money Bill", kBillColour, 0.25f);
  look.coinMaterial = engine::Material::Glowing("Fin Money Coin", kCoinColour, 0.3f);
  look.tube = HairColorTubeModel::MakeLook();
  return look;
}

FinWall& FinWallModel::Build(engine::Scene& scene, engine::Transform& parent, const Look& look) {
  engine::GameObject& root = scene.CreateGameObject("FinWall", &parent);
  AddTrigger(root, look.width);
  engine::GameObject& wall = root.CreateChild("Wall");
  engine::MeshRenderer::AddPart(wall, "Body", look.body, {0.0f, kHeight / 2.0f, 0.0f},
                                look.wallMaterial);
  engine::MeshRenderer::AddPart(wall, "Trim", look.trim, {0.0f, kHeight + kTrimHeight / 2.0f, 0.0f},
                                look.trimMaterial);
  auto& behaviour = root.AddComponent<FinWall>();
  behaviour.Wall = wall.transform();
  behaviour.WallHealthText = AddLabel(wall);
  behaviour.Armor = AddArmour(wall, look);
  game::HairColorTube& tube = HairColorTubeModel::Build(scene, wall.transform(), look.tube);
  tube.transform().SetLocalPosition({kTubeX, 0.0f, kFace});
  behaviour.HairColorTube = tube;
  behaviour.WallMoney = AddMoney(root, look);
  return behaviour;
}

}  // namespace game
