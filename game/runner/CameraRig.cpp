/*
 * Creates the rig's objects and hands them to the manager. The root is placed at the target first,
 * then one marker per pose is hung below it. The markers' local transforms, not the table, are
 * what the manager later glides the camera to. The camera comes last because it copies its
 * starting pose from the first marker.
 */
#include "game/runner/CameraRig.h"

#include <array>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/core/SceneContract.h"
#include "game/runner/EX_CameraManager.h"

namespace game {

namespace {

struct Pose {
  const char* name;
  // In the rig's space, whose origin follows the runner's feet.
  glm::vec3 position;
  glm::vec3 lookAt;
};

// In the order of EX_CameraManager::CameraState.
constexpr std::array<Pose, 4> kPoses{{
    {"Pose Idle", {0.6f, 2.5f, -4.4f}, {0.0f, 1.6f, 0.0f}},
    {"Pose Run", {0.0f, 5.4f, -6.0f}, {0.0f, 1.2f, 6.0f}},
    {"Pose Finish", {0.0f, 7.5f, -9.5f}, {0.0f, 1.0f, 8.0f}},
    {"Pose Phase", {0.0f, 9.5f, -5.5f}, {0.0f, 0.0f, 6.0f}},
}};
constexpr float kFieldOfView = 60.0f;

}  // namespace

void CameraRig::Build(engine::Scene& scene, EX_CameraManager& manager, engine::Transform& target) {
  engine::GameObject& rig = scene.CreateGameObject("CameraRig");
  const glm::vec3 origin = target.position();
  rig.transform().SetPosition(origin);

  manager.CameraParent = rig.transform();
  manager.target = target;
  for (const Pose& pose : kPoses) {
    engine::GameObject& marker = scene.CreateGameObject(pose.name, &rig.transform());
    marker.transform().SetLocalPosition(pose.position);
    // LookAt takes a world point, hence the added origin; this matches the rig's space because the
    // root is only moved, never turned. The marker's position must be set first, as the direction
    // depends on it.
    marker.transform().LookAt(origin + pose.lookAt);
    manager.CameraPositions.emplace_back(marker.transform());
  }

  engine::GameObject& camera = scene.CreateGameObject("Main Camera", &rig.transform());
  camera.SetTag(std::string(Tags::kMainCamera));
  camera.AddComponent<engine::Camera>().fieldOfView = kFieldOfView;
  // The front entry is the idle pose only if the list was empty when Build began, since poses are
  // appended.
  const engine::Transform& idle = *manager.CameraPositions.front();
  camera.transform().SetLocalPosition(idle.localPosition());
  camera.transform().SetLocalRotation(idle.localRotation());
  manager.Camera = camera.transform();
}

}  // namespace game
