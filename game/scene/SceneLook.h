#pragma once

namespace engine {
class Scene;
}

namespace game {

// The camera, the sun and the sky of the game scene.
class SceneLook {
 public:
  static void Build(engine::Scene& scene);
};

}  // namespace game
