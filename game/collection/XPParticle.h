#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// One orb of dress experience released by combed messy hair: it springs up on the screen where
// the comb is, flies to the dress bar's current-dress icon and pays its experience there. The
// orbs are the object pool's: Spawn borrows one and its arrival gives it back.
class XPParticle : public engine::Behaviour {
 public:
  // Canvas units of the orb's hop in place, and seconds of the hop and of the flight.
  static constexpr float kHopHeight = 5.0f;
  static constexpr float kHopSeconds = 0.2f;
  static constexpr float kFlightSeconds = 0.5f;
  // The burst shown on the icon when an orb arrives: seconds, and its scale on the icon.
  static constexpr float kArrivalBurstSeconds = 2.0f;
  static constexpr float kArrivalBurstScale = 50.0f;
  // Orbs the pool should make up front: five bursts of four from one hit in flight, twice.
  static constexpr int kPoolSize = 40;

  // Where it flies: the game manager's currentDressIcon, taken at each launch. None: the orb
  // waits out its flight in place and still pays.
  engine::Ref<engine::Image> _targetUIElement;
  // The experience it carries; set by the spawner.
  float _xp = 0.0f;

  // The template: a small glowing violet-pink orb on the screen canvas, anchored at the
  // canvas's bottom left so that its local position is its place in canvas units. One
  // template for the whole program, so the pool's row and every messy hair name the same one.
  static const std::shared_ptr<const engine::Prefab>& Template();

  // Borrows an orb of the template (Template() or one like it) from the pool, puts it on the
  // game manager's canvas where the world point shows on the screen, and launches it carrying
  // xp. Nothing when the pool has no row for the template (the pool reports it). Allocates
  // nothing once the pool and the tweens have grown.
  static XPParticle* Spawn(const engine::Prefab* orbTemplate, const glm::vec3& worldPoint,
                           float xp);

  void SetXp(float xp) { _xp = xp; }
  // Hop, flight, arrival: the experience arrives kHopSeconds + kFlightSeconds from now.
  void Launch();

 private:
  void Fly();
  void Arrive();
  void ShowArrivalBurst(engine::Transform& icon);
};

}  // namespace game
