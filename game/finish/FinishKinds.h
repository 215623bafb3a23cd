#pragma once

namespace game {

// The kinds of objects the level's finish places:
//   "LevelEnd": the finish road, built where it is placed (its lead-in starts there and runs
//     along +z): a lead-in, one segment of walls per entry of the design parameter
//     "LevelEndWallHealths", each "FinishWallDistance" long, and the road's end. Place it just
//     beyond the level's "FinishLine", at the same world z in every level: the high-score flag
//     stands at one world z for all of them. Setting "wallArmour": true or false (default
//     false): each wall has an even chance of armour and 1.5 times the health.
class FinishKinds {
 public:
  // Makes them known to the level loader. Main thread, before levels load.
  static void Register();
};

}  // namespace game
