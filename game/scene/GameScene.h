#pragma once

namespace engine {
class Scene;
}

namespace game {

// How the program shows the game.
struct GameSceneOptions {
  // A window shows it, so a designer's edits of the game data reload while it shows.
  bool window = false;
  // A player steers, not the bot: losing the window's focus pauses the level.
  bool playerAtControls = false;
};

// Builds the game scene: managers, the player, the camera rig, the canvas and the templates,
// and what the window adds. Runs at start-up and again at every scene reload.
void BuildGameScene(engine::Scene& scene, const GameSceneOptions& options = {});

}  // namespace game
