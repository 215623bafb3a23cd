/*
 * Each update moves the kept ask towards the clamped sum of keys, d-pad and curved stick, which
 * speed() then scales.
 */
#include "game/runner/SteeringInput.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Mathf.h"

namespace game {

namespace {

using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;

// Both held cancel out to 0.
float Either(bool left, bool right) {
  return (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
}

}  // namespace

float SteeringInput::Ask() {
  // The arrow keys are the developer's level steps, so steering takes A and D.
  const float keys = Either(Input::GetKey(KeyCode::A), Input::GetKey(KeyCode::D));
  const float pad = Either(Input::GetGamepadButton(GamepadButton::DpadLeft),
                           Input::GetGamepadButton(GamepadButton::DpadRight));
  const float stick = StickAsk(Input::gamepadLeftStick().x);
  return engine::Mathf::Clamp(keys + pad + stick, -1.0f, 1.0f);
}

float SteeringInput::StickAsk(float travel) {
  // The curve works on the size alone, because a fractional power of a negative number is NaN;
  // copysign restores the side. Travel 0.575 gives 0.5, then about 0.35.
  const float beyond = engine::Mathf::InverseLerp(kDeadZone, 1.0f, std::abs(travel));
  return std::copysign(std::pow(beyond, kStickCurve), travel);
}

void SteeringInput::Update(float dt) {
  // At 60 frames per second a step is about 0.56, so full ask takes two frames.
  m_ask = engine::Mathf::MoveTowards(m_ask, Ask(), dt / kRampSeconds);
}

}  // namespace game
