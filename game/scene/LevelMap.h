#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace game {

class LevelTrack;

// Shows the level as a map: the screens hidden, the game's camera off, and an orthographic
// camera high above the road looking straight down, the course running from left to right and
// framed whole in whatever window it gets (it follows resizes). Nothing plays: the game waits
// at its start.
class LevelMap : public engine::Behaviour {
 public:
  // World units shown around the course on every side.
  static constexpr float kMargin = 2.0f;
  // How high above the road the camera hangs; it sees everything below it.
  static constexpr float kCameraHeight = 120.0f;

  // Adds the map to the built game scene; call it from the scene builder after the game.
  static void AddTo(engine::Scene& scene);

  // The map camera, once the map has started.
  engine::Camera* camera() const { return m_camera.Get(); }

  void Start() override;
  void LateUpdate() override;

 private:
  static void HideScreens(engine::Scene& scene);
  void Frame(const LevelTrack& track);

  engine::Ref<engine::Camera> m_camera;
};

}  // namespace game
