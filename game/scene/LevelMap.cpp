#include "game/scene/LevelMap.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/LevelTrack.h"
#include "game/core/SceneContract.h"

namespace game {

void LevelMap::AddTo(engine::Scene& scene) {
  scene.CreateGameObject("Level Map").AddComponent<LevelMap>();
}

void LevelMap::Start() {
  engine::Scene& scene = gameObject().scene();
  HideScreens(scene);
  if (engine::Camera* game = engine::Camera::main()) game->SetEnabled(false);
  // Fog by distance would hide a road seen from this high.
  engine::RenderSettings::current().fog = false;

  engine::GameObject& object = scene.CreateGameObject("Map Camera");
  object.SetTag(std::string(Tags::kMainCamera));
  engine::Camera& camera = object.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.nearClipPlane = 1.0f;
  camera.farClipPlane = 2.0f * kCameraHeight;
  m_camera = camera;
  LateUpdate();
}

void LevelMap::LateUpdate() {
  if (const LevelTrack* track = LevelTrack::Active(); track != nullptr && m_camera) Frame(*track);
}

void LevelMap::HideScreens(engine::Scene& scene) {
  for (engine::Canvas* canvas : scene.FindObjectsOfType<engine::Canvas>()) {
    canvas->gameObject().SetActive(false);
  }
}

// Looking down with the runner's left at the top, so the course runs from left to right.
void LevelMap::Frame(const LevelTrack& track) {
  const float along = track.courseEnd + 2.0f * kMargin;
  const float across = track.width + 2.0f * kMargin;
  const float aspect = engine::Screen::aspect();
  m_camera->orthographicSize = std::max(across, along / aspect) * 0.5f;
  engine::Transform& pose = m_camera->transform();
  const glm::vec3 centre(0.0f, 0.0f, track.courseEnd * 0.5f);
  pose.SetPosition(centre + glm::vec3(0.0f, kCameraHeight, 0.0f));
  pose.LookAt(centre, {-1.0f, 0.0f, 0.0f});
}

}  // namespace game
