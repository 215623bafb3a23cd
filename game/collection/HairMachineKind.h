#pragma once

#include <memory>

namespace engine {
class Prefab;
}

namespace game {

class PlacedObject;

// The placed kind "HairMachine": a small press on the road (about 2 units wide) holding a
// coiled snake-hair lock, with its value over it. Bullets raise the value (red while below 0)
// up to 100, and every evolve threshold it passes presses the lock into a stronger hair.
// Running into it sinks the machine; a lock of value 0 or more rides the belt of the nearest
// phase station ahead into its catalogue, to be handed to a strand as that damage. A machine
// with no station ahead is warned about when the level starts. Settings:
//   "value"  the value at start, from -100 to 100; default -3.
class HairMachineKind {
 public:
  // The machine's template, or null when a setting was reported.
  static std::shared_ptr<const engine::Prefab> Make(PlacedObject& placed);
};

}  // namespace game
