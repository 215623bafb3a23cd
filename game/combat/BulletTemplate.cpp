/*
 * Builds bullets on demand. Make creates one sphere mesh and returns a prefab whose builder calls
 * BuildBullet for the scene it is given, so bullets share the mesh and the starting material but
 * have their own components. BulletBehaviour is added last, since it is handed the volume and the
 * renderer and looks for the trail at its creation.
 */
#include "game/combat/BulletTemplate.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/BulletBehaviour.h"

namespace game {

namespace {

constexpr float kRadius = 0.16f;
// Longer than the ball along the flight, so the contact is generous at phone size.
constexpr glm::vec3 kVolumeSize{0.35f, 0.35f, 0.7f};
constexpr int kTrailPoints = 16;

engine::GameObject& BuildBullet(engine::Scene& scene, const std::shared_ptr<engine::Mesh>& mesh,
                                const std::shared_ptr<engine::Material>& material,
                                float maxFlightDistance) {
  engine::GameObject& bullet = scene.CreateGameObject("Bullet");
  bullet.SetLayer(BulletTemplate::kBulletLayer);
  // Fire sets the velocity once per flight, so gravity would bend the straight path downwards.
  bullet.AddComponent<engine::Rigidbody>().SetUseGravity(false);
  auto& volume = bullet.AddComponent<engine::BoxCollider>();
  volume.SetSize(kVolumeSize);
  volume.SetIsTrigger(true);
  volume.SetEnabled(false);
  auto& renderer = bullet.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(mesh);
  renderer.SetSharedMaterial(material);
  auto& trail = bullet.AddComponent<engine::TrailRenderer>(kTrailPoints);
  // At 35 units a second, 0.12 s of flight leaves 35 * 0.12 = 4.2 units of trail.
  trail.time = 0.12f;
  trail.startWidth = 0.22f;
  trail.endWidth = 0.0f;
  trail.minVertexDistance = 0.25f;
  auto& behaviour = bullet.AddComponent<BulletBehaviour>();
  behaviour.bulletSpeed = BulletTemplate::kSpeed;
  behaviour.maxFlightDistance = maxFlightDistance;
  behaviour.bulletCollider = &volume;
  behaviour._renderer = &renderer;
  return bullet;
}

}  // namespace

std::shared_ptr<const engine::Prefab> BulletTemplate::Make(
    std::shared_ptr<engine::Material> material, float maxFlightDistance) {
  auto mesh = engine::MeshFactory::Sphere(kRadius, 10, 6);
  // The builder holds its own shared pointers, so mesh and material live as long as the prefab.
  return std::make_shared<const engine::Prefab>(
      "Bullet",
      [mesh = std::move(mesh), material = std::move(material),
       maxFlightDistance](engine::Scene& scene) -> engine::GameObject& {
        return BuildBullet(scene, mesh, material, maxFlightDistance);
      });
}

}  // namespace game
