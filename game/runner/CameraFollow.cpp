/*
 * Eases the object towards its target: at the default share, a gap of 8 shrinks to 7, then 6.125.
 */
#include "game/runner/CameraFollow.h"

#include "engine/core/Mathf.h"

namespace game {

void CameraFollow::FixedUpdate() {
  if (!target) return;
  const glm::vec3 position = transform().position();
  transform().SetPosition(position +
                          (target->position() - position) * engine::Mathf::Clamp01(smoothedSpeed));
}

}  // namespace game
