#pragma once

namespace engine {
class Scene;
}

namespace game {

// The sun and the sky of the game scene; the camera is the camera rig's.
class SceneLook {
 public:
  static void Build(engine::Scene& scene);
};

}  // namespace game
