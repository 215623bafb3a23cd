#pragma once

#include "engine/core/Behaviour.h"
#include "game/runner/IInteractable.h"

namespace game {

class PlayerController;

// Something on the track that punishes the character for running into it: she is knocked
// back, with a thud, a burst, a vibration and a camera shake. Counting obstacles close their volume
// for a moment after each touch and sink into the road at their health. Bullets fly through:
// the object is tagged "Obstacle" and takes no hits.
class Obstacles : public engine::Behaviour, public IInteractable {
 public:
  // The forward speed a touch leaves the runner with; it regains its run speed from there.
  static constexpr float kKnockBackSpeed = -35.0f;
  // Seconds the volume stays off after a counted touch that did not sink the obstacle.
  static constexpr float kReopenSeconds = 0.1f;
  // World y a sunk obstacle goes down to, and the seconds it takes.
  static constexpr float kSunkY = -5.0f;
  static constexpr float kSinkSeconds = 0.2f;
  // The burst: height above the road and seconds it lives.
  static constexpr float kBurstY = 1.0f;
  static constexpr float kBurstSeconds = 2.0f;

  // Counts touches and sinks after ObstacleHealth of them; when clear, it stands for ever.
  bool DestroyOnHit = true;
  static constexpr int kDefaultHealth = 3;

  // Counted touches it takes to sink; 1 or more.
  int ObstacleHealth = kDefaultHealth;
  // Counted touches so far.
  int hitCounter = 0;

  // The character ran into it: knock back, feedback, then the count (inside the physics step).
  void Interact() override;

 private:
  void KnockBack(PlayerController& runner) const;
  void Count();
  void Reopen();
};

}  // namespace game
