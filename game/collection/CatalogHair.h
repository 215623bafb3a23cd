#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A collected hair piece waiting in a phase station's catalogue place for a strand weaker than
// itself.
class CatalogHair : public engine::Behaviour {
 public:
  // The damage the piece gives the strand it joins; set when the piece is placed.
  float damage = 0.0f;
};

}  // namespace game
