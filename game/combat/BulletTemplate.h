#pragma once

#include <memory>

#include "engine/core/Prefab.h"
#include "engine/render/Material.h"

namespace game {

// The bullet template: a small glowing ball with a short trail, a body without gravity and a
// trigger volume that is off until the bullet is fired. Bullets sit on their own physics layer,
// which the scene makes ignore itself, so a volley pays for no pairs among its own shots; the
// body is swept, so a bullet never skips a thin gate.
class BulletTemplate {
 public:
  // The physics layer of bullets.
  static constexpr int kBulletLayer = 8;
  // World units per second.
  static constexpr float kSpeed = 35.0f;

  // The template "Bullet", drawn in material until its first SetBulletMaterial; its flights go
  // maxFlightDistance world units at most.
  static std::shared_ptr<const engine::Prefab> Make(std::shared_ptr<engine::Material> material,
                                                    float maxFlightDistance);
};

}  // namespace game
