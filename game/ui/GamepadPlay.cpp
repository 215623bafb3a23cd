/*
 * Invokes the control's click event directly, so interactability and a running clock have to be
 * checked here first.
 */
#include "game/ui/GamepadPlay.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace game {

void GamepadPlay::Update() {
  if (!engine::Input::GetGamepadButtonDown(engine::GamepadButton::Start)) return;
  if (!playControl || !playControl->interactable() || engine::Time::timeScale() <= 0.0f) return;
  playControl->onClick.Invoke();
}

}  // namespace game
