#pragma once

namespace engine {
class Scene;
}

namespace game {

class PlayerController;

// The player's runner in the game scene: at the start of the track, with her body, her volume
// and the runner's tuning from the game data file. The gorgon rides on it.
class PlayerScene {
 public:
  // Where the runner starts, world units along the track.
  static constexpr float kStartZ = 2.0f;

  static PlayerController& Build(engine::Scene& scene);
};

}  // namespace game
