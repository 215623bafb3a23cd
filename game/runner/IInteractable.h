#pragma once

namespace game {

// What the player's runner calls on a thing the character touches (gates, obstacles, finish
// walls, phase triggers, collect triggers): once each time her volume begins a trigger
// contact with a volume of the thing's object, on the first such component found there.
class IInteractable {
 public:
  virtual ~IInteractable() = default;
  // Called from the runner's trigger contact, inside the physics step.
  virtual void Interact() = 0;
};

}  // namespace game
