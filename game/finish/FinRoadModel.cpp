#include "game/finish/FinRoadModel.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureFactory.h"
#include "game/finish/FinWallModel.h"

namespace game {

namespace {

// Warm gold and cream bands across the road, a unit long each on a segment of the default
// length, between orange kerbs like the finish arch's: the road reads as the prize run.
constexpr glm::vec4 kBandGold{1.0f, 0.84f, 0.5f, 1.0f};
constexpr glm::vec4 kBandCream{1.0f, 0.95f, 0.8f, 1.0f};
constexpr int kBandsPerSegment = 10;
constexpr glm::vec4 kKerbColour{1.0f, 0.58f, 0.22f, 1.0f};
constexpr float kKerbWidth = 0.6f;
constexpr float kKerbHeight = 0.35f;
constexpr int kSurfaceCells = 4;

// The meshes and materials every copy of the segment shares.
struct SegmentLook {
  std::shared_ptr<engine::Mesh> surface;
  std::shared_ptr<engine::Material> road;
  std::shared_ptr<engine::Mesh> kerb;
  std::shared_ptr<engine::Material> kerbMaterial;
  FinWallModel::Look wall;
};

SegmentLook MakeLook() {
  SegmentLook look;
  look.surface = engine::MeshFactory::Plane(1.0f, 1.0f, 1, kSurfaceCells);
  look.road = std::make_shared<engine::Material>("Finish Road");
  look.road->texture =
      engine::TextureFactory::SharedStripes(256, kBandsPerSegment, kBandGold, kBandCream, true);
  look.road->tiling = {1.0f, FinRoadModel::kSurfaceTilingV};
  // Kerbs are children of the unit surface, so they are built in its units: the builder's
  // scale stretches them to their width across and to the segment's length.
  look.kerb = engine::MeshFactory::Box({kKerbWidth / FinRoadModel::kRoadWidth, kKerbHeight, 1.0f});
  look.kerbMaterial = std::make_shared<engine::Material>("Finish Kerb", kKerbColour);
  look.kerbMaterial->emission = kKerbColour * 0.15f;
  look.wall = FinWallModel::MakeLook(FinRoadModel::kRoadWidth);
  return look;
}

void BuildSurface(engine::GameObject& segment, const SegmentLook& look) {
  engine::GameObject& surface = segment.scene().CreateGameObject("Road", &segment.transform());
  auto& renderer = surface.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(look.surface);
  // Each copy's own, so the builder can tile one segment without touching the others.
  renderer.SetSharedMaterial(std::make_shared<engine::Material>(*look.road));
  // A unit box just under the surface: scaled with it, the solid floor the runner rests on.
  auto& floor = surface.AddComponent<engine::BoxCollider>();
  floor.SetCenter({0.0f, -0.5f, 0.0f});
  const float edge = 0.5f + kKerbWidth / FinRoadModel::kRoadWidth / 2.0f;
  for (const float x : {-edge, edge}) {
    engine::MeshRenderer::AddPart(surface, "Kerb", look.kerb, {x, kKerbHeight / 2.0f, 0.0f},
                                  look.kerbMaterial);
  }
}

}  // namespace

std::shared_ptr<const engine::Prefab> FinRoadModel::Segment() {
  auto look = std::make_shared<const SegmentLook>(MakeLook());
  return std::make_shared<const engine::Prefab>(
      "FinRoad", [look](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& segment = scene.CreateGameObject("FinRoad");
        BuildSurface(segment, *look);
        engine::GameObject& walls = scene.CreateGameObject("Walls", &segment.transform());
        FinWallModel::Build(scene, walls.transform(), look->wall);
        return segment;
      });
}

}  // namespace game
