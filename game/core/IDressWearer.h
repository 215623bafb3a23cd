#pragma once

namespace game {

// The character whose dress follows the dress evolution: the dress bar evolves it as experience
// passes a threshold, and the shop loads it from the "Dress" upgrade at start-up.
class IDressWearer {
 public:
  virtual ~IDressWearer() = default;
  // A threshold was reached: the evolve animation, sound and burst, then the dress of level.
  virtual void ChangeDressByButton(int evolveLevel) = 0;
  // At start-up: the dress of evolveLevel at once.
  virtual void LoadDress(int evolveLevel) = 0;
};

}  // namespace game
