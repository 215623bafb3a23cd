#pragma once

#include <cstddef>
#include <memory>

#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace engine {

// Procedural textures made at start-up. Sizes are pixels (at least 1); patterns that repeat
// (stripes, checker, noise) tile seamlessly with the Repeat wrap.
class TextureFactory {
 public:
  // Stripes of equal width alternating between a and b; stripes run along v (change along u)
  // unless across is set. Edges are anti-aliased over a pixel.
  static std::shared_ptr<Texture> Stripes(int size, int stripeCount, const glm::vec4& a,
                                          const glm::vec4& b, bool across = false);
  // The same stripes, painted once and shared by every caller asking for them: a level's road
  // is not painted again each time a level loads. The most recently asked-for kSharedStripes
  // stay kept, enough for every stripe look of a level. Changing a shared texture changes it for
  // everyone, so callers leave it as it is.
  // Frame thread only.
  static std::shared_ptr<Texture> SharedStripes(int size, int stripeCount, const glm::vec4& a,
                                                const glm::vec4& b, bool across = false);
  static constexpr std::size_t kSharedStripes = 16;
  // cells x cells squares alternating between a and b, a at the bottom left.
  static std::shared_ptr<Texture> Checker(int size, int cells, const glm::vec4& a,
                                          const glm::vec4& b);
  // bottom at v = 0 to top at v = 1; a few pixels wide, clamped, linear.
  static std::shared_ptr<Texture> VerticalGradient(int height, const glm::vec4& bottom,
                                                   const glm::vec4& top);
  // White with alpha 1 in the middle falling smoothly to 0 at the rim; clamped. The soft
  // shadow under objects and the default particle look.
  static std::shared_ptr<Texture> RadialBlob(int size);
  // Smooth value noise between a and b; cells is how many noise features fit across.
  static std::shared_ptr<Texture> Noise(int size, int cells, const glm::vec4& a,
                                        const glm::vec4& b);
};

}  // namespace engine
