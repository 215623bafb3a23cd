#pragma once

#include <vector>

#include "engine/ui/Sprite.h"

namespace game {

// The pictures of the gorgon's dresses, one per dress level, for the dress bar and the "Dress"
// card: each dress in its own colours and cut, as a white-edged sticker on a round violet
// badge with a gold rim. The cream chiton is long and straight with a gold belt, the blue
// tunic short with sleeves, the purple gown a wide bell trimmed in gold, the bronze armour a
// breastplate over a red skirt and cape. All are drawn into one small atlas.
class DressIcons {
 public:
  // Pixels of one picture's square in the atlas.
  static constexpr int kCellSize = 192;

  // The pictures, lowest dress level first, as many as the gorgon has dresses, made on the
  // first call of the run and shared by every later one. Their atlas paints itself, in some
  // milliseconds, the first time its pixels are read (when a backend first draws it).
  static std::vector<engine::Sprite> Pictures();
};

}  // namespace game
