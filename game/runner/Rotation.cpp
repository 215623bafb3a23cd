/*
 * Scaling the turn by the frame's time keeps the rate independent of frame rate.
 */
#include "game/runner/Rotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Rotation::Update() {
  transform().Rotate({0.0f, speed * engine::Time::deltaTime(), 0.0f});
}

}  // namespace game
