/*
 * Starts a phase station once: the volume is switched off, the player enters the phase, and a
 * timer then calls the station or releases the run.
 */
#include "game/collection/PhaseTrigger.h"

#include "engine/core/GameObject.h"
#include "game/collection/PhaseController.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_TimeManager.h"
#include "game/runner/PlayerController.h"

namespace game {

void PhaseTrigger::Awake() {
  _collider = gameObject().GetComponent<engine::Collider>();
}

void PhaseTrigger::Interact() {
  // The disabled volume doubles as the "already started" mark, so a second call ends here.
  if (!_collider || !_collider->enabled()) return;
  _collider->SetEnabled(false);
  if (PlayerController* player = PhaseController::Player()) player->EnterPhase();
  // This object may be gone when the timer fires, so the callback tests a Ref rather than using
  // this.
  const engine::Ref<PhaseTrigger> self(this);
  EX_TimeManager::Timer(kFirstStepSeconds, [self] {
    PhaseController* station =
        self ? self->gameObject().GetComponentInParent<PhaseController>() : nullptr;
    if (station != nullptr) {
      station->PhaseTriggered();
    } else {
      PhaseController::ReleaseRun();
    }
  });
}

}  // namespace game
