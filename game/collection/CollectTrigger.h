#pragma once

#include "engine/core/Behaviour.h"
#include "game/runner/IInteractable.h"

namespace game {

// The volume the runner runs into at a collectable: it tells the hair machine and the messy hair
// on its object or above that they were touched.
class CollectTrigger : public engine::Behaviour, public IInteractable {
 public:
  void Interact() override;
};

}  // namespace game
