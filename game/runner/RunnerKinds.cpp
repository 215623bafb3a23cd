#include "game/runner/RunnerKinds.h"

#include <memory>
#include <string>
#include <utility>

#include <glm/vec4.hpp>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureFactory.h"
#include "game/core/LevelObjectKinds.h"
#include "game/core/SceneContract.h"
#include "game/runner/FinishMarks.h"
#include "game/runner/Platforms.h"

namespace game {

namespace {

using PlatformTypes = Platforms::PlatformTypes;

constexpr float kDefaultWidth = 10.0f;
// Past these a size or a pad's strength is a slip of the keyboard: a pad that throws the runner
// off the road in one frame, a strip wider than the ground.
constexpr NumberRange kSizes = NumberRange::PositiveUpTo(1000.0f);
constexpr NumberRange kSpeedFactors = NumberRange::PositiveUpTo(10.0f);
constexpr float kDefaultPadLength = 6.0f;
constexpr float kDefaultPadWidth = 4.0f;
// Just above the road, so the two never fight over the same depth, below the finish strip; the
// rim a little lower still.
constexpr float kPadLift = 0.015f;
constexpr float kPadRimLift = 0.008f;
// How far the dark rim shows around the stripes, world units, so the pad reads on the road's
// own bands.
constexpr float kPadRim = 0.25f;
constexpr float kPadRimShade = 0.55f;
// Tall enough that the runner cannot pass over the pad.
constexpr float kPadTriggerHeight = 2.0f;
constexpr int kPadTextureSize = 64;
// One light and one dark band for each world unit of the pad along its direction.
constexpr int kPadStripes = 2;

std::shared_ptr<const engine::Prefab> MakeFinishLine(PlacedObject& placed) {
  const float width = placed.Number("width", kDefaultWidth, kSizes);
  if (placed.failed()) return nullptr;
  return std::make_shared<const engine::Prefab>(
      "FinishLine", [width](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& line = scene.CreateGameObject("FinishLine");
        FinishMarks::AddTrigger(line, Tags::kFinish, width);
        FinishMarks::AddStrip(line, width);
        return line;
      });
}

struct PadLook {
  glm::vec4 strong;
  glm::vec4 pale;
};

PadLook LookOf(PlatformTypes type) {
  switch (type) {
    case PlatformTypes::backward:
      return {{0.86f, 0.16f, 0.18f, 1.0f}, {1.0f, 0.72f, 0.66f, 1.0f}};
    case PlatformTypes::left:
      return {{0.16f, 0.4f, 0.95f, 1.0f}, {0.7f, 0.85f, 1.0f, 1.0f}};
    case PlatformTypes::right:
      return {{0.98f, 0.74f, 0.05f, 1.0f}, {1.0f, 0.96f, 0.62f, 1.0f}};
    case PlatformTypes::forward:
      break;
  }
  return {{0.12f, 0.72f, 0.3f, 1.0f}, {0.72f, 1.0f, 0.7f, 1.0f}};
}

bool RunsAlongTheRoad(PlatformTypes type) {
  return type == PlatformTypes::forward || type == PlatformTypes::backward;
}

// Bands across the stripes' direction of travel, so that their scrolling shows.
std::shared_ptr<engine::Material> PadMaterial(PlatformTypes type) {
  const PadLook look = LookOf(type);
  auto material = std::make_shared<engine::Material>("Pad");
  material->texture = engine::TextureFactory::SharedStripes(
      kPadTextureSize, kPadStripes, look.strong, look.pale, RunsAlongTheRoad(type));
  return material;
}

void AddPadRim(engine::GameObject& pad, PlatformTypes type, float length, float width) {
  const glm::vec4 strong = LookOf(type).strong;
  auto material = std::make_shared<engine::Material>(
      "Pad Rim", glm::vec4(glm::vec3(strong) * kPadRimShade, 1.0f));
  engine::MeshRenderer::AddPart(
      pad, "Rim", engine::MeshFactory::Plane(width + 2.0f * kPadRim, length + 2.0f * kPadRim, 1, 1),
      {0.0f, kPadRimLift, 0.0f}, std::move(material));
}

// The panel carries the pad: scaled to its size, so that the tiling follows it, and turned round
// so that its texture's axes run against the road's, which sends the stripes the pad's way.
engine::GameObject& AddPadPanel(engine::GameObject& pad, float length, float width) {
  engine::GameObject& panel = pad.scene().CreateGameObject("Panel", &pad.transform());
  panel.SetTag(std::string(Tags::kPlatform));
  panel.transform().SetLocalPosition({0.0f, kPadLift, 0.0f});
  panel.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  panel.transform().SetLocalScale({width, 1.0f, length});
  panel.AddComponent<engine::MeshRenderer>().SetMesh(engine::MeshFactory::Plane(1.0f, 1.0f, 1, 1));
  auto& trigger = panel.AddComponent<engine::BoxCollider>();
  trigger.SetIsTrigger(true);
  trigger.SetCenter({0.0f, kPadTriggerHeight / 2.0f, 0.0f});
  trigger.SetSize({1.0f, kPadTriggerHeight, 1.0f});
  return panel;
}

std::shared_ptr<const engine::Prefab> MakePad(PlacedObject& placed) {
  const PlatformTypes type = placed.Enum("type", Platforms::TypeNames(), PlatformTypes::forward);
  const float speedFactor = placed.Number("speedFactor", 1.0f, kSpeedFactors);
  const float length = placed.Number("length", kDefaultPadLength, kSizes);
  const float width = placed.Number("width", kDefaultPadWidth, kSizes);
  if (placed.failed()) return nullptr;
  std::shared_ptr<engine::Material> material = PadMaterial(type);
  return std::make_shared<const engine::Prefab>(
      "Pad", [=](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& pad = scene.CreateGameObject("Pad");
        AddPadRim(pad, type, length, width);
        auto& platform = AddPadPanel(pad, length, width).AddComponent<Platforms>();
        platform.PlatformType = type;
        platform.speedFactor = speedFactor;
        (RunsAlongTheRoad(type) ? platform.BfMaterial : platform.LRMaterial) = material;
        return pad;
      });
}

}  // namespace

void RunnerKinds::Register() {
  LevelObjectKinds::Register("FinishLine", MakeFinishLine);
  LevelObjectKinds::Register("Pad", MakePad);
}

}  // namespace game
