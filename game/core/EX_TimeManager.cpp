/*
 * Sets the frame rate on waking and hangs each timer on the instance's own transform as a move
 * tween; without an instance, Timer drops the action and returns an empty handle.
 */
#include "game/core/EX_TimeManager.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace game {

void EX_TimeManager::Awake() {
  engine::Time::SetTargetFrameRate(kTargetFrameRate);
}

engine::TweenHandle EX_TimeManager::Timer(float seconds, std::function<void()> action,
                                          std::string_view id) {
  EX_TimeManager* keeper = Instance();
  if (keeper == nullptr) return {};
  const engine::TweenHandle timer = engine::Tweens::LocalMoveX(keeper->transform(), 0.0f, seconds);
  if (!id.empty()) timer.SetId(id);
  return timer.OnComplete(std::move(action));
}

}  // namespace game
