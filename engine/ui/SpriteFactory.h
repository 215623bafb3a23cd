#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace engine {

// The game's stock of UI pictures, drawn procedurally into one atlas (so images using several
// of them share a batch) the first time the atlas's pixels are read: a run that draws nothing
// never paints it. Shapes are white, to be tinted by the image colour, except the coin (gold)
// and the button (a white face over a grey lip). Edges are anti-aliased from signed distances.
// Panel and button are 9-sliced.
class SpriteFactory {
 public:
  enum class Shape : std::uint8_t {
    RoundedPanel,
    Button,
    Circle,
    Coin,  // a gold disc with a rim and a star mark
    Star,
    Arrow,  // pointing right
    Play,   // a triangle pointing right
    Lock,
    Plus,
    Check,
  };
  static constexpr int kShapeCount = 10;
  // Pixels of one shape's square in the atlas.
  static constexpr int kCellSize = 256;

  // Lays out every shape; the atlas paints itself when first read, in a few milliseconds.
  SpriteFactory();

  const Sprite& Get(Shape shape) const { return m_sprites[static_cast<int>(shape)]; }
  const std::shared_ptr<Texture>& atlas() const { return m_atlas; }

 private:
  std::shared_ptr<Texture> m_atlas;
  std::array<Sprite, kShapeCount> m_sprites;
};

}  // namespace engine
