#pragma once

namespace engine {
class Scene;
}

namespace game {

class PlayerController;

// The player's part of the game scene: the runner at the start of the track with her body and
// volume, the gorgon on it with her strands, the hair materials and the floating evolve text
// on the game manager. The runner's tuning comes from the game data file. Build after the game
// manager exists.
class PlayerScene {
 public:
  // Where the runner starts, world units along the track.
  static constexpr float kStartZ = 2.0f;

  static PlayerController& Build(engine::Scene& scene);
};

}  // namespace game
