#include "game/runner/RoadEnd.h"

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureFactory.h"
#include "game/core/LevelTrack.h"
#include "game/runner/PlayerController.h"
#include "game/core/SceneContract.h"

namespace game {

namespace {

constexpr float kStripLength = 2.0f;
constexpr float kArchHeight = 4.0f;
constexpr float kPillarRadius = 0.35f;
constexpr float kTriggerHeight = 3.0f;
constexpr float kTriggerDepth = 1.0f;

void AddPart(engine::GameObject& end, const char* name, std::shared_ptr<engine::Mesh> mesh,
             const glm::vec3& position, std::shared_ptr<engine::Material> material) {
  engine::GameObject& part = end.scene().CreateGameObject(name, &end.transform());
  part.transform().SetLocalPosition(position);
  auto& renderer = part.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(std::move(mesh));
  renderer.SetSharedMaterial(std::move(material));
}

void AddArch(engine::GameObject& end, float width) {
  auto checker = std::make_shared<engine::Material>("Finish Checker");
  checker->texture =
      engine::TextureFactory::Checker(128, 8, {1.0f, 1.0f, 1.0f, 1.0f}, {0.12f, 0.1f, 0.16f, 1.0f});
  checker->tiling = {width / kStripLength, 1.0f};
  AddPart(end, "Checker", engine::MeshFactory::Plane(width, kStripLength, 1, 1),
          {0.0f, 0.02f, 0.0f}, checker);
  auto pillars =
      std::make_shared<engine::Material>("Finish Arch", glm::vec4(1.0f, 0.55f, 0.2f, 1.0f));
  const float side = width / 2.0f + kPillarRadius + 0.3f;
  for (const float x : {-side, side}) {
    AddPart(end, "Pillar", engine::MeshFactory::Cylinder(kPillarRadius, kArchHeight),
            {x, kArchHeight / 2.0f, 0.0f}, pillars);
  }
  AddPart(end, "Banner", engine::MeshFactory::Box({2.0f * (side + kPillarRadius), 0.8f, 0.4f}),
          {0.0f, kArchHeight, 0.0f}, checker);
}

}  // namespace

void RoadEnd::Awake() {
  const LevelTrack* track = gameObject().scene().FindObjectOfType<LevelTrack>();
  if (track == nullptr) return;
  transform().SetPosition(
      track->transform().TransformPoint({0.0f, 0.0f, track->length - kBeforeTrackEnd}));
  gameObject().SetTag(std::string(Tags::kEnd));
  auto& trigger = gameObject().AddComponent<engine::BoxCollider>();
  trigger.SetIsTrigger(true);
  trigger.SetCenter({0.0f, kTriggerHeight / 2.0f, 0.0f});
  trigger.SetSize({track->width + 2.0f, kTriggerHeight, kTriggerDepth});
  AddArch(gameObject(), track->width);
}

}  // namespace game
