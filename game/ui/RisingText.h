#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"

namespace game {

// A world text that rises and goes: the floating evolve text above a strand ("+5") until the
// floating texts of the screens take its place.
class RisingText : public engine::Behaviour {
 public:
  // World units it rises, and seconds until it is gone.
  static constexpr float kRise = 0.8f;
  static constexpr float kSeconds = 1.0f;

  // The template: a bold world text facing the camera, with this behaviour.
  static std::shared_ptr<const engine::Prefab> MakeTemplate();

  // Rises from where it was placed, then destroys itself.
  void Start() override;
};

}  // namespace game
