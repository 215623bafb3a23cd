#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Prefab;
}

namespace game {

class MedusaController;
class ObjectPool;

// Before the first frame of a level, grows the object pool's bullet and hit-burst rows to what
// the gorgon's volley can have out at once with the stats she starts the level with and the
// widest shot the level's gates give, so that her first seconds of heavy shooting make no
// instances in play. Stats that rise in play (gates, stations) still grow the pool one
// instance at a time. Sits beside her controller.
class VolleyPoolSizer : public engine::Behaviour {
 public:
  // A designer's absurd range and flight bound would otherwise make the level's start build
  // thousands of instances; past these the pool grows in play, as it always could.
  static constexpr int kMostBullets = 1500;
  static constexpr int kMostHitBursts = 1000;

  // Takes the controller beside it.
  void Awake() override;
  // Sizes the rows.
  void Start() override;

 private:
  // Bullets fired a second: every strand shot of the volley (the fire rate) fires one bullet
  // per lane of the widest shot. 0 without strands.
  float BulletsPerSecond() const;
  // The lanes of the runner's shot pattern, or of the widest one a gate of the level gives:
  // the level's first gates decide it, long before its heaviest shooting.
  int WidestShot() const;
  // A bullet's longest flight, in seconds, read from a parked bullet of the template; 0
  // without one.
  static float FlightSeconds(ObjectPool& pool, const engine::Prefab* bullet);

  engine::Ref<MedusaController> m_medusa;
};

}  // namespace game
