#pragma once

namespace game {

// A hair strand whose damage follows the "Hair" upgrade: the shop reaches every one under the
// player at start-up and at each evolution of the upgrade.
class IUpgradableHair {
 public:
  virtual ~IUpgradableHair() = default;
  // At start-up, with the hair upgrade's evolution level.
  virtual void LoadHair(int evolveLevel) = 0;
  // Every evolveRate "Hair" purchases: one evolve step.
  virtual void Evolve() = 0;
};

}  // namespace game
