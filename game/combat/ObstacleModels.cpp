#include "game/combat/ObstacleModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include <glm/trigonometric.hpp>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureFactory.h"
#include "game/combat/Obstacles.h"
#include "game/core/SceneContract.h"
#include "game/runner/Rotation.h"

namespace game {

namespace {

using engine::MeshFactory;
using MaterialPtr = std::shared_ptr<engine::Material>;

// Colours that say "danger" against the road: brick red, steel, and yellow on black stripes.
constexpr glm::vec4 kBrick{0.78f, 0.16f, 0.12f, 1.0f};
constexpr glm::vec4 kBrickDark{0.52f, 0.09f, 0.08f, 1.0f};
// Dark blades with bright edges read against the light road.
constexpr glm::vec4 kGunmetal{0.26f, 0.28f, 0.34f, 1.0f};
constexpr glm::vec4 kSteel{0.86f, 0.88f, 0.93f, 1.0f};
constexpr glm::vec4 kHazardYellow{1.0f, 0.82f, 0.1f, 1.0f};
constexpr glm::vec4 kHazardBlack{0.08f, 0.08f, 0.09f, 1.0f};
constexpr glm::vec4 kPlateRed{0.7f, 0.08f, 0.1f, 1.0f};

// Trigger volumes reach this high, over the character's whole height.
constexpr float kTriggerHeight = 2.2f;

// Wall: blocks in two staggered rows under a striped cap.
constexpr float kBlockLength = 1.0f;
constexpr float kBlockHeight = 0.55f;
constexpr float kMortar = 0.06f;
constexpr float kWallDepth = 0.7f;
constexpr float kCapHeight = 0.22f;
constexpr int kWallRows = 2;

// Spike: a tall cone amid a ring of shorter ones, on a plate.
constexpr float kPlateRadius = 1.1f;
constexpr float kPlateHeight = 0.16f;
constexpr float kSpikeRadius = 0.26f;
constexpr float kCentreSpikeHeight = 2.0f;
constexpr float kRingRadius = 0.66f;
constexpr std::array<float, 6> kRingSpikeHeights{1.45f, 1.2f, 1.6f, 1.25f, 1.5f, 1.15f};

// Saw: a blade facing the runner, toothed all round, its lower edge in a low stand.
constexpr float kBladeRadius = 1.0f;
constexpr float kBladeThickness = 0.1f;
constexpr float kBladeCentreY = 1.2f;
constexpr int kTeeth = 14;
constexpr float kToothRadius = 0.14f;
constexpr float kToothLength = 0.34f;
constexpr float kHubRadius = 0.22f;
constexpr float kBladeDegreesPerSecond = 540.0f;
constexpr glm::vec3 kStandSize{2.2f, 0.45f, 0.5f};

MaterialPtr Hazard(float length) {
  auto stripes = engine::Material::Glowing("Hazard Stripes", glm::vec4(1.0f), 0.0f);
  stripes->texture = engine::TextureFactory::SharedStripes(64, 2, kHazardYellow, kHazardBlack);
  stripes->tiling = {length * 2.0f, 1.0f};
  return stripes;
}

// One row of blocks across [-width/2, width/2], starting shifted by `shift`, so that rows with
// different shifts stagger their joints; blocks cut by the ends are shortened.
void AddBlockRow(engine::GameObject& wall, float width, float shift, float y,
                 const MaterialPtr& light, const MaterialPtr& dark) {
  const float half = width / 2.0f;
  int index = 0;
  for (float from = -half - shift; from < half; from += kBlockLength, ++index) {
    const float left = std::max(from, -half);
    const float right = std::min(from + kBlockLength, half);
    if (right - left <= kMortar) continue;
    engine::MeshRenderer::AddPart(
        wall, "Block",
        MeshFactory::Box({right - left - kMortar, kBlockHeight - kMortar, kWallDepth}),
        {(left + right) / 2.0f, y, 0.0f}, index % 2 == 0 ? light : dark);
  }
}

void BuildWall(engine::GameObject& model, float width) {
  const MaterialPtr light = engine::Material::Glowing("Wall Brick", kBrick, 0.1f);
  const MaterialPtr dark = engine::Material::Glowing("Wall Brick Dark", kBrickDark, 0.1f);
  for (int row = 0; row < kWallRows; ++row) {
    const float shift = row % 2 == 0 ? 0.0f : kBlockLength / 2.0f;
    AddBlockRow(model, width, shift, kBlockHeight * (static_cast<float>(row) + 0.5f), light, dark);
  }
  engine::MeshRenderer::AddPart(
      model, "Cap", MeshFactory::Box({width, kCapHeight, kWallDepth + 0.08f}),
      {0.0f, kBlockHeight * kWallRows + kCapHeight / 2.0f, 0.0f}, Hazard(width));
}

void BuildSpike(engine::GameObject& model) {
  const MaterialPtr steel = engine::Material::Glowing("Spike Steel", kGunmetal, 0.1f);
  engine::MeshRenderer::AddPart(model, "Plate",
                                MeshFactory::Cylinder(kPlateRadius, kPlateHeight, 24),
                                {0.0f, kPlateHeight / 2.0f, 0.0f},
                                engine::Material::Glowing("Spike Plate", kPlateRed, 0.15f));
  const auto addSpike = [&](float x, float z, float height) {
    engine::MeshRenderer::AddPart(model, "Spike Cone", MeshFactory::Cone(kSpikeRadius, height, 12),
                                  {x, kPlateHeight + height / 2.0f, z}, steel);
  };
  addSpike(0.0f, 0.0f, kCentreSpikeHeight);
  const float step = glm::radians(360.0f) / static_cast<float>(kRingSpikeHeights.size());
  for (std::size_t i = 0; i < kRingSpikeHeights.size(); ++i) {
    const float angle = step * static_cast<float>(i);
    addSpike(kRingRadius * std::sin(angle), kRingRadius * std::cos(angle), kRingSpikeHeights[i]);
  }
}

void BuildSaw(engine::GameObject& model) {
  const MaterialPtr steel = engine::Material::Glowing("Saw Steel", kSteel, 0.3f);
  const MaterialPtr disc = engine::Material::Glowing("Saw Disc", kGunmetal, 0.1f);
  engine::MeshRenderer::AddPart(model, "Stand", MeshFactory::Box(kStandSize),
                                {0.0f, kStandSize.y / 2.0f, 0.0f}, Hazard(kStandSize.x));
  // The blade is built about its own up axis, then turned so that axis points along z: it
  // faces the runner and spins in the plane of the road's width.
  engine::GameObject& blade = model.scene().CreateGameObject("Blade", &model.transform());
  blade.transform().SetLocalPosition({0.0f, kBladeCentreY, 0.0f});
  blade.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  blade.AddComponent<Rotation>().speed = kBladeDegreesPerSecond;
  engine::MeshRenderer::AddPart(blade, "Disc",
                                MeshFactory::Cylinder(kBladeRadius, kBladeThickness, 32), {}, disc);
  engine::MeshRenderer::AddPart(blade, "Hub",
                                MeshFactory::Cylinder(kHubRadius, kBladeThickness * 2.5f, 16), {},
                                engine::Material::Glowing("Saw Hub", kPlateRed, 0.2f));
  const float step = 360.0f / static_cast<float>(kTeeth);
  const float reach = kBladeRadius + kToothLength / 2.0f - 0.04f;
  for (int i = 0; i < kTeeth; ++i) {
    const float degrees = step * static_cast<float>(i);
    const float radians = glm::radians(degrees);
    engine::Transform& tooth =
        engine::MeshRenderer::AddPart(
            blade, "Tooth", MeshFactory::Cone(kToothRadius, kToothLength, 8),
            {reach * std::sin(radians), 0.0f, reach * std::cos(radians)}, steel)
            .transform();
    // Cones point along y: a quarter turn about x points one along z, the turn about y then
    // points it out from the blade's centre.
    tooth.SetLocalEulerAngles({90.0f, degrees, 0.0f});
  }
}

// The trigger's footprint: x across the road, z along it.
glm::vec2 Footprint(ObstacleModels::Model model, float wallWidth) {
  switch (model) {
    case ObstacleModels::Model::Wall:
      return {wallWidth, kWallDepth + 0.1f};
    case ObstacleModels::Model::Spike:
      return {kPlateRadius * 2.0f, kPlateRadius * 2.0f};
    case ObstacleModels::Model::Saw:
      return {kBladeRadius * 2.0f + kToothLength, kStandSize.z};
  }
  return {1.0f, 1.0f};
}

}  // namespace

std::string_view ObstacleModels::Name(Model model) {
  switch (model) {
    case Model::Wall:
      return "Wall";
    case Model::Spike:
      return "Spike";
    case Model::Saw:
      return "Saw";
  }
  return "Obstacle";
}

Obstacles& ObstacleModels::Build(engine::Scene& scene, engine::Transform* parent, Model model,
                                 float wallWidth) {
  engine::GameObject& object = scene.CreateGameObject(std::string(Name(model)), parent);
  object.SetTag(std::string(Tags::kObstacle));
  const glm::vec2 footprint = Footprint(model, wallWidth);
  auto& trigger = object.AddComponent<engine::BoxCollider>();
  trigger.SetIsTrigger(true);
  trigger.SetCenter({0.0f, kTriggerHeight / 2.0f, 0.0f});
  trigger.SetSize({footprint.x, kTriggerHeight, footprint.y});
  switch (model) {
    case Model::Wall:
      BuildWall(object, wallWidth);
      break;
    case Model::Spike:
      BuildSpike(object);
      break;
    case Model::Saw:
      BuildSaw(object);
      break;
  }
  return object.AddComponent<Obstacles>();
}

}  // namespace game
