#pragma once

namespace engine {
class Scene;
}

namespace game {

// Builds the game scene: managers, the player, the camera rig, the canvas and the templates.
// Runs at start-up and again at every scene reload.
void BuildGameScene(engine::Scene& scene);

}  // namespace game
