#pragma once

namespace game {

// What a bullet calls on the thing it hits (gates, finish walls, hair pieces, messy hair,
// phase triggers). damage is the bullet's own damage; every implementer that reacts reckons
// the strength of the hit as PlayerStatManager's BulletDamage plus damage, so a hit with 0
// still counts.
class IDamageable {
 public:
  virtual ~IDamageable() = default;
  // Called from the bullet's trigger contact, inside the physics step.
  virtual void Hit(float damage) = 0;
};

}  // namespace game
