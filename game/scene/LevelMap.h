#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace game {

class LevelTrack;
class MapLayout;

// Shows the level as a map: the screens hidden, the game's camera off, and orthographic cameras
// high above the road looking straight down, each drawing one row of the course (MapLayout):
// the course runs from left to right, row after row from the top, the whole of it in whatever
// window it gets (it follows resizes), with a ruler of z below the road (MapScale). Nothing
// plays: the game waits at its start.
class LevelMap : public engine::Behaviour {
 public:
  // World units shown around the course on every side.
  static constexpr float kMargin = 2.0f;
  // How high above the road the cameras hang; they see everything below them.
  static constexpr float kCameraHeight = 120.0f;

  // Adds the map to the built game scene; call it from the scene builder after the game.
  static void AddTo(engine::Scene& scene);

  // The camera of the top row, the main camera, once the map has framed the course.
  engine::Camera* camera() const { return RowCamera(0); }
  // The rows the window shows now.
  int rows() const { return m_rows; }
  // The camera of a row (0 at the top), or nullptr for a row not shown.
  engine::Camera* RowCamera(int row) const;

  void Start() override;
  void LateUpdate() override;

 private:
  static void HideScreens(engine::Scene& scene);
  void Frame(const LevelTrack& track);
  void FrameRow(const MapLayout& layout, int row, float acrossCentre);
  void AddRowCamera();

  std::vector<engine::Ref<engine::Camera>> m_cameras;
  int m_rows = 0;
  bool m_scaleBuilt = false;
};

}  // namespace game
