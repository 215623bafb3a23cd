#include "game/collection/CollectTrigger.h"

#include "engine/core/GameObject.h"
#include "game/collection/CollectableHair.h"
#include "game/collection/CollectalbeMessyHair.h"

namespace game {

void CollectTrigger::Interact() {
  // Each independently: one object could carry both.
  if (auto* hair = gameObject().GetComponentInParent<CollectableHair>()) hair->Interact();
  if (auto* messy = gameObject().GetComponentInParent<CollectalbeMessyHair>()) messy->Interact();
}

}  // namespace game
