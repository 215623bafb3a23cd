#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace game {

class HairBehaviour;
class PlayerController;

// What the gorgon's strands put into a target ahead of her before she reaches it: how hard one
// bullet hits, how many bullets a second land and how far they fly. The bot reads it to tell
// whether it can shoot a lock open in time, and what a gate will be worth by then.
class Firepower {
 public:
  // The depth of the runner's and a gate's volumes together: she touches a gate this far
  // before her centre reaches it, and bullets fired closer come too late.
  static constexpr float kContactDepth = 1.0f;

  // Takes note of the runner's strands. Allocates: once per run.
  void Gather(const PlayerController& runner);
  // Reads the stats, the shot pattern, the strands that shoot and the runner's speed of the
  // moment. Once a frame. Allocates nothing.
  void Read(const PlayerController& runner);

  // The strength of one bullet's hit.
  float strength() const { return m_strength; }
  // How many bullets land on a target ahead units in front of the runner before she touches
  // it, if she keeps in line with it from now on.
  float HitsBefore(float ahead) const;

 private:
  std::vector<engine::Ref<HairBehaviour>> m_strands;
  float m_strength = 0.0f;
  float m_bulletsPerSecond = 0.0f;
  float m_reach = 0.0f;
  float m_forwardSpeed = 0.0f;
};

}  // namespace game
