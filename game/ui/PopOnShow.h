#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Makes its element pop in whenever it is shown: it grows from a little under its size to its
// size with an overshoot, so a panel arrives rather than blinks on.
class PopOnShow : public engine::Behaviour {
 public:
  static constexpr float kStartScale = 0.7f;
  static constexpr float kSeconds = 0.3f;

  void OnEnable() override;
};

}  // namespace game
