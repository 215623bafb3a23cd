#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// The gamepad's start button on the start screen: it presses the play control as a tap does.
// It sits on the start screen, so it acts only while that shows.
class GamepadPlay : public engine::Behaviour {
 public:
  // The start screen's play control. Set in the scene.
  engine::Ref<engine::Button> playControl;

  // A press of start clicks the play control, unless the game stands paused (the cheat panel
  // is open over the screen and would take a tap).
  void Update() override;
};

}  // namespace game
