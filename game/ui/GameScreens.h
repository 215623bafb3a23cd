#pragma once

namespace engine {
class Scene;
}

namespace game {

class EX_CurrencyManager;
class EX_IncrementalManager;
class EX_UIManager;

// The game's canvas with every screen and panel, wired into the screen manager:
//   the start screen: the level's number, the game's name, the sound and vibration switches,
//     the balance, the upgrade panel's place and the play control (the whole screen);
//   the in-play screen: the level label, the progress to the finish line and the dress bar;
//   the level-complete panel: confetti, the money to be paid, the continue control, the
//     reward and the next-level control;
//   the game-over panel with its replay control, and the revive panel with its countdown.
// The game manager's canvas, dress pictures and dress bars are set from it. Its buttons glow
// when chosen from the keyboard or a gamepad, which work them through ControlNavigation.
// Laid out on the 1080 x 1920 reference canvas, each part anchored to the edge it belongs to,
// so it reads in portrait and in a landscape window alike.
class GameScreens {
 public:
  static void Build(engine::Scene& scene, EX_UIManager& screens, EX_CurrencyManager& currency,
                    EX_IncrementalManager& shop);
};

}  // namespace game
