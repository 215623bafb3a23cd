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
#include "game/scene/MapLayout.h"
#include "game/scene/MapScale.h"

namespace game {

namespace {

// The margin below the road holds the ruler, which widens it to its depth.
constexpr float kBelowRoad = std::max(LevelMap::kMargin, MapScale::kDepth);

}  // namespace

void LevelMap::AddTo(engine::Scene& scene) {
  scene.CreateGameObject("Level Map").AddComponent<LevelMap>();
}

engine::Camera* LevelMap::RowCamera(int row) const {
  return row >= 0 && row < m_rows ? m_cameras[static_cast<std::size_t>(row)].Get() : nullptr;
}

void LevelMap::Start() {
  engine::Scene& scene = gameObject().scene();
  HideScreens(scene);
  if (engine::Camera* game = engine::Camera::main()) game->SetEnabled(false);
  // Fog by distance would hide a road seen from this high.
  engine::RenderSettings::current().fog = false;
  m_cameras.reserve(MapLayout::kMaxRows);
  LateUpdate();
}

void LevelMap::LateUpdate() {
  if (const LevelTrack* track = LevelTrack::Active()) Frame(*track);
}

void LevelMap::HideScreens(engine::Scene& scene) {
  for (engine::Canvas* canvas : scene.FindObjectsOfType<engine::Canvas>()) {
    canvas->gameObject().SetActive(false);
  }
}

void LevelMap::Frame(const LevelTrack& track) {
  const MapLayout layout(track.courseEnd, kMargin, track.width + kMargin + kBelowRoad,
                         {engine::Screen::width(), engine::Screen::height()});
  while (static_cast<int>(m_cameras.size()) < layout.rows()) AddRowCamera();
  m_rows = layout.rows();
  // The top of the picture is the runner's left (-x), the ruler below the road.
  const float acrossCentre = (kBelowRoad - kMargin) * 0.5f;
  for (int row = 0; row < static_cast<int>(m_cameras.size()); ++row) {
    FrameRow(layout, row, acrossCentre);
  }
  if (!m_scaleBuilt) {
    MapScale::Build(gameObject().scene(), track.courseEnd, track.width * 0.5f,
                    m_cameras.front()->transform().rotation());
    m_scaleBuilt = true;
  }
}

void LevelMap::FrameRow(const MapLayout& layout, int row, float acrossCentre) {
  engine::Camera& camera = *m_cameras[static_cast<std::size_t>(row)];
  camera.SetEnabled(row < layout.rows());
  if (row >= layout.rows()) return;
  camera.rect = layout.RowRect(row);
  camera.orthographicSize = layout.halfAcross();
  const glm::vec3 centre(acrossCentre, 0.0f, layout.RowCentre(row));
  engine::Transform& pose = camera.transform();
  pose.SetPosition(centre + glm::vec3(0.0f, kCameraHeight, 0.0f));
  // Looking down with the runner's left at the top, so the course runs from left to right.
  pose.LookAt(centre, {-1.0f, 0.0f, 0.0f});
}

void LevelMap::AddRowCamera() {
  engine::GameObject& object =
      gameObject().scene().CreateGameObject("Map Camera " + std::to_string(m_cameras.size() + 1));
  // The top row's camera is the main one, which world texts turn to; every row looks the same way.
  if (m_cameras.empty()) object.SetTag(std::string(Tags::kMainCamera));
  engine::Camera& camera = object.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.nearClipPlane = 1.0f;
  camera.farClipPlane = 2.0f * kCameraHeight;
  m_cameras.emplace_back(camera);
}

}  // namespace game
