#pragma once

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

class EX_CameraManager;

// The camera rig of the game scene: a root that follows the runner, the main camera inside it,
// and its four poses: close behind the gorgon as she faces the player on the start screen, high
// behind her on the run, further back on the finish road, and looking down on a phase station.
class CameraRig {
 public:
  // The rig at the target's place with its camera in the idle pose, set up on the manager that
  // moves it.
  static void Build(engine::Scene& scene, EX_CameraManager& manager, engine::Transform& target);
};

}  // namespace game
