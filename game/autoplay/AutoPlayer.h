#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ScriptedInput.h"
#include "game/autoplay/Firepower.h"
#include "game/autoplay/RoadAhead.h"
#include "game/core/EX_GameManager.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class InputNoise;

// The autoplay bot: it plays with one finger, as a player would. On the start screen it buys
// the upgrades it can afford, the most helpful first, then taps to play; while the gorgon runs
// it drags her through the better gate of each pair (shooting open a lock it can open in time)
// and around the obstacles ahead, and weaves her from side to side across the track where
// nothing asks for a lane; when the level is won it takes the reward on the level-complete panel
// and goes on to the next level, and when the run is lost it taps the game-over panel's control to
// try again. It acts only through its input, so it plays the real game.
class AutoPlayer : public engine::Behaviour {
 public:
  // Seconds on the start screen before the tap, and of one weave from side to side and back.
  static constexpr float kTapAfterSeconds = 0.5f;
  static constexpr float kWeaveSeconds = 5.0f;
  // How far from the centre line the weave reaches, world units.
  static constexpr float kWeaveReach = 3.5f;

  // The bot on a new object of the scene, playing through input (not owned; it must outlive
  // the bot).
  static AutoPlayer& AddTo(engine::Scene& scene, engine::ScriptedInput& input);

  // Takes over the game's input: the window's own is installed before the first frame.
  void Start() override;
  void Update() override;
  // A bot that leaves with the scene lifts its finger: the input outlives it, and the next
  // scene's bot starts with the finger up.
  void OnDestroy() override;
  // Steering disturbed by noise (not owned; it must outlive the bot); null: none.
  void SetNoise(InputNoise* noise) { m_noise = noise; }

 private:
  void WaitAndTap();
  void Steer();
  // After the run: taps the result panel's controls as they show (the reward and the next
  // level after a win, trying again after a loss).
  void TapResult(EX_GameManager::STATE state);
  // Puts the finger down on the middle of a control of the screen's canvas.
  void TapOn(const engine::GameObject& control);
  void Lift();
  // The finger's next place: moved by pixels across, or put down again at the centre when it
  // would leave the middle of the screen.
  void MoveFinger(float pixels);

  engine::ScriptedInput* m_input = nullptr;
  InputNoise* m_noise = nullptr;
  RoadAhead m_road;
  Firepower m_fire;
  glm::vec2 m_finger{0.0f};
  // A finger put down again gets the other id, so the game sees a new touch, not a jump.
  int m_fingerId = 0;
  bool m_fingerDown = false;
  float m_waited = 0.0f;
  float m_weaveClock = 0.0f;
};

}  // namespace game
