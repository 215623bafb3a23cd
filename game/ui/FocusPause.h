#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class EX_GameManager;

// The pause of a desktop window: when the window loses the focus while a level is in play, the
// game stops (time scale 0: the run, the shots and the timers) under a dimmed screen that says
// so and how to go on. It stays paused when the focus comes back, until the player clicks, taps
// or presses a key in the window. A level not in play (the start screen, won, lost) is left
// alone. The bot's runs go without it.
class FocusPause : public engine::Behaviour {
 public:
  static constexpr std::string_view kTitle = "Paused";
  static constexpr std::string_view kHint = "Click, tap or press a key to go on";
  // Over every other canvas of the game, the cheat panel's included.
  static constexpr int kSortOrder = 100;

  // On a canvas of its own, hidden until the focus goes; after the game's managers are made.
  static FocusPause& Build(engine::Scene& scene);

  bool paused() const { return m_paused; }
  // The overlay; hidden while the game is not paused.
  engine::GameObject* overlay() const { return m_overlay.Get(); }

  // Pauses on the frame the focus goes, and goes on at a key pressed with the focus back.
  void Update() override;
  // A cheat panel opened while paused keeps the game stopped when play goes on.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Pause();
  void Resume();
  void KeepStoppedForThePanel();
  bool InPlay() const;

  engine::Ref<EX_GameManager> m_game;
  engine::Ref<engine::GameObject> m_overlay;
  float m_timeScaleBefore = 1.0f;
  bool m_paused = false;
};

}  // namespace game
