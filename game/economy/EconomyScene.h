#pragma once

namespace game {

class EX_IncrementalManager;

// The economy's part of the game scene: the upgrade shop with the records of the game data
// file. Its panel and buttons are not placed yet.
class EconomyScene {
 public:
  static void Build(EX_IncrementalManager& shop);
};

}  // namespace game
