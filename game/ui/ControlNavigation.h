#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/ui/UiMove.h"

namespace game {

// Working the screens' controls without a pointer: the gamepad's d-pad or a flick of its left
// stick moves the choice to the control on that side, Tab and Shift+Tab to the next and
// previous one, and the gamepad's South button, Return or Space press it. A direction held
// repeats after kRepeatDelay, then every kRepeatInterval, in unscaled time, so it works while
// the game stands still. The arrow keys stay the developer's and A and D steer; in play the
// d-pad and stick steer too, and with no control on screen the choice has nowhere to go.
class ControlNavigation : public engine::Behaviour {
 public:
  // The share of the stick's travel a flick must pass to count as a direction.
  static constexpr float kFlickTravel = 0.5f;
  static constexpr float kRepeatDelay = 0.4f;
  static constexpr float kRepeatInterval = 0.15f;

  // Hands this frame's moves and presses to the UI's selection.
  void Update() override;

 private:
  static std::optional<engine::UiMove> HeldDirection();
  static std::optional<engine::UiMove> TabMove();
  static bool PressAsked();
  std::optional<engine::UiMove> DirectionMove();

  std::optional<engine::UiMove> m_held;
  float m_untilRepeat = 0.0f;
};

}  // namespace game
