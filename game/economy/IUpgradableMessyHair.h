#pragma once

namespace game {

// A messy-hair target whose health follows the "Hair" upgrade: the shop finds every one in the
// scene at start-up and at each purchase.
class IUpgradableMessyHair {
 public:
  virtual ~IUpgradableMessyHair() = default;
  // At start-up, with the hair upgrade's evolution level: count steps of extra health (none
  // when count is 0 or below), then full health.
  virtual void LoadMaxHealth(int count) = 0;
  // One "Hair" purchase: one step of extra health, then full health.
  virtual void IncreaseMaxHealth() = 0;
};

}  // namespace game
