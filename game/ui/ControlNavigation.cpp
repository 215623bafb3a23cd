/*
 * Turns polled gamepad and keyboard state into at most one press or move a frame for the current
 * UI system's selection. The static helpers only read input, while DirectionMove also keeps the
 * held direction and the countdown to its next repeat.
 */
#include "game/ui/ControlNavigation.h"

#include <cmath>

#include "engine/core/GamepadButton.h"
#include "engine/core/Input.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Time.h"
#include "engine/ui/UiSystem.h"

namespace game {

namespace {

using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;
using engine::UiMove;

}  // namespace

void ControlNavigation::Update() {
  engine::UiSystem* ui = engine::UiSystem::current();
  // Asked before the null check and on every frame, so the repeat countdown keeps step with the
  // stick even when there is no UI or another input wins.
  const std::optional<UiMove> direction = DirectionMove();
  const std::optional<UiMove> tab = TabMove();
  if (ui == nullptr) return;
  // A press beats Tab and Tab beats a direction; the losing move is dropped, not kept for the next
  // frame.
  if (PressAsked()) {
    ui->selection().Press();
  } else if (tab) {
    ui->selection().Navigate(*tab);
  } else if (direction) {
    ui->selection().Navigate(*direction);
  }
}

// The d-pad first; else the stick's axis of the larger travel, once past the flick.
std::optional<UiMove> ControlNavigation::HeldDirection() {
  if (Input::GetGamepadButton(GamepadButton::DpadUp)) return UiMove::Up;
  if (Input::GetGamepadButton(GamepadButton::DpadDown)) return UiMove::Down;
  if (Input::GetGamepadButton(GamepadButton::DpadLeft)) return UiMove::Left;
  if (Input::GetGamepadButton(GamepadButton::DpadRight)) return UiMove::Right;
  const glm::vec2 stick = Input::gamepadLeftStick();
  if (std::abs(stick.x) < kFlickTravel && std::abs(stick.y) < kFlickTravel) return std::nullopt;
  // A tie goes to the horizontal axis: (0.6, -0.6) gives Right, while (0.3, -0.7) gives Down.
  if (std::abs(stick.x) >= std::abs(stick.y)) return stick.x > 0.0f ? UiMove::Right : UiMove::Left;
  return stick.y > 0.0f ? UiMove::Up : UiMove::Down;
}

std::optional<UiMove> ControlNavigation::TabMove() {
  if (!Input::GetKeyDown(KeyCode::Tab)) return std::nullopt;
  const bool back = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
  return back ? UiMove::Previous : UiMove::Next;
}

bool ControlNavigation::PressAsked() {
  return Input::GetGamepadButtonDown(GamepadButton::South) || Input::GetKeyDown(KeyCode::Return) ||
         Input::GetKeyDown(KeyCode::Space);
}

// A new direction moves at once; held, it moves again after the delay, then at the interval.
std::optional<UiMove> ControlNavigation::DirectionMove() {
  const std::optional<UiMove> held = HeldDirection();
  // Letting go is a change too: it stores and returns nullopt, so pushing the same way again moves
  // at once.
  if (held != m_held) {
    m_held = held;
    m_untilRepeat = kRepeatDelay;
    return held;
  }
  if (!held) return std::nullopt;
  m_untilRepeat -= engine::Time::unscaledDeltaTime();
  if (m_untilRepeat > 0.0f) return std::nullopt;
  // Adding keeps the overshoot, so the rhythm doesn't drift: a countdown at -0.02 becomes 0.13.
  // One frame gives one move at most, however long it lasted.
  m_untilRepeat += kRepeatInterval;
  return held;
}

}  // namespace game
