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
  // The rig at the target's place, its camera in the idle pose, and the manager that moves it.
  static EX_CameraManager& Build(engine::Scene& scene, engine::Transform& target);
};

}  // namespace game
