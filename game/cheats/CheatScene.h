#pragma once

namespace engine {
class Scene;
}

namespace game {

class CheatManager;
class PlayerController;

// The cheat panel's part of the game scene, on a canvas of its own above the screens: the two
// invisible tap areas along the start screen's left and right edges, the invisible speed
// button above the left one, and the panel, a dark card over a dimmed, blocked screen with a
// button for each cheat and a close control. Wires them into the cheat manager with the tap
// code of the game data file and the runner its speed mode goes to.
class CheatScene {
 public:
  // The cheat canvas's object name and its place above the game's own canvas.
  static constexpr const char* kCanvasName = "CheatCanvas";
  static constexpr int kSortOrder = 10;

  static void Build(engine::Scene& scene, CheatManager& cheats, PlayerController& runner);
};

}  // namespace game
