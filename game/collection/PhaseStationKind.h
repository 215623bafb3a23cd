#pragma once

#include <memory>

namespace engine {
class Prefab;
}

namespace game {

class PlacedObject;

// The placed kind "PhaseStation": a stop line across the road where the run pauses while the
// collected hair locks are handed to the weakest strands, a gantry 6 units further on whose
// rack holds the catalogue places, and a conveyor belt beside the road (just outside a 10-unit
// road's kerb) that ends 5 units past the stop line, carrying collected locks to the rack.
// Place it with its origin on the road's middle line; a machine's lock goes to the nearest
// station whose belt end lies ahead of it. Settings:
//   "places"          catalogue places, a whole number from 1 to 12 (rows of 6); default 5.
//   "conveyorLength"  the belt's length back along the road from its end, above 0 and at most
//                     500; default 60.
//   "side"            "left" or "right": the road side of the belt, as the runner sees it;
//                     default "right".
//   "conveyorSpeed"   texture repeats per second the belt's stripes run, from 0 to 20;
//                     default 1.5.
class PhaseStationKind {
 public:
  // The station's template, or null when a setting was reported.
  static std::shared_ptr<const engine::Prefab> Make(PlacedObject& placed);
};

}  // namespace game
