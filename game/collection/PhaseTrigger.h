#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/combat/IDamageable.h"
#include "game/runner/IInteractable.h"

namespace game {

// The volume across the road that starts a phase station: the runner entering it creeps and
// stops shooting, and a second later the station above it hands out its waiting pieces. Bullets
// end on it without effect, so shots do not fly through a station.
class PhaseTrigger : public engine::Behaviour, public IInteractable, public IDamageable {
 public:
  // Seconds between the runner's entry and the station's first hand-out.
  static constexpr float kFirstStepSeconds = 1.0f;

  // The volume the runner runs into, taken at creation from this object.
  engine::Ref<engine::Collider> _collider;

  // Takes the volume.
  void Awake() override;
  // Once: the volume goes off, the runner enters the phase, and kFirstStepSeconds later the
  // station starts handing out. Without a station (or once this trigger is gone) the run is
  // released instead, so it never stays stopped.
  void Interact() override;
  // Nothing: the bullet alone ends here.
  void Hit(float) override {}
};

}  // namespace game
