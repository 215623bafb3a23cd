#pragma once

namespace game {

// Every kind of object that level files can place, from every subsystem that places any.
class PlacedKinds {
 public:
  // Registers them all with the level loader, the first time only. The game scene calls it
  // before its level loads; so does anything else that loads levels (tools, tests).
  static void RegisterAll();
};

}  // namespace game
