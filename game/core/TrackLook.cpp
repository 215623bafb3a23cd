#include "game/core/TrackLook.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureFactory.h"

namespace game {

namespace {

constexpr float kKerbWidth = 0.6f;
constexpr float kKerbHeight = 0.35f;
// Road texture repeats every this many units along the track.
constexpr float kStripeRepeat = 8.0f;

std::shared_ptr<engine::Material> RoadMaterial(float length) {
  auto material = std::make_shared<engine::Material>("Road");
  material->texture = engine::TextureFactory::Stripes(256, 2, {0.98f, 0.76f, 0.84f, 1.0f},
                                                      {0.93f, 0.64f, 0.77f, 1.0f}, true);
  material->tiling = {1.0f, length / kStripeRepeat};
  return material;
}

void AddKerb(engine::GameObject& track, const char* name, float x, float length,
             const std::shared_ptr<engine::Material>& material) {
  engine::GameObject& kerb = track.scene().CreateGameObject(name, &track.transform());
  kerb.transform().SetLocalPosition({x, kKerbHeight / 2.0f, length / 2.0f});
  auto& renderer = kerb.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::MeshFactory::Box({kKerbWidth, kKerbHeight, length}));
  renderer.SetSharedMaterial(material);
}

}  // namespace

void TrackLook::Dress(engine::GameObject& track, float length, float width) {
  engine::GameObject& road = track.scene().CreateGameObject("Road", &track.transform());
  road.transform().SetLocalPosition({0.0f, 0.0f, length / 2.0f});
  auto& renderer = road.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::MeshFactory::Plane(width, length, 2, 64));
  renderer.SetSharedMaterial(RoadMaterial(length));

  auto kerbMaterial = std::make_shared<engine::Material>("Kerb", glm::vec4(0.55f, 0.36f, 0.86f, 1));
  const float edge = width / 2.0f + kKerbWidth / 2.0f;
  AddKerb(track, "LeftKerb", -edge, length, kerbMaterial);
  AddKerb(track, "RightKerb", edge, length, kerbMaterial);
}

}  // namespace game
