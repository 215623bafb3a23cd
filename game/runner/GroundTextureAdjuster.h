#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Scene dressing for stretched ground pieces: before the first frame it sets the texture
// tiling of its renderer's own material to (1, -(world scale z) / 10), so the ground's pattern
// keeps its size along the run however long the piece is scaled.
class GroundTextureAdjuster : public engine::Behaviour {
 public:
  // World units along z one repeat of the texture covers.
  static constexpr float kUnitsPerRepeat = 10.0f;

  void Start() override;
};

}  // namespace game
