#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"
#include "engine/ui/UiRect.h"

namespace engine {

// A picture for UI images: a region of a texture, with the borders that a sliced image keeps
// unscaled. A plain value: copies share the texture, which lives as long as a copy does.
struct Sprite {
  std::shared_ptr<const Texture> texture;
  // The region in texture pixels, origin at the bottom left.
  UiRect rect;
  // Pixels of each edge a sliced image keeps at their size: left, bottom, right, top.
  glm::vec4 border{0.0f};
  // Texture pixels per UI unit: how large the borders of a sliced image are drawn.
  float pixelsPerUnit = 1.0f;

  // The whole texture as a sprite without borders; null gives an empty sprite.
  static Sprite FromTexture(std::shared_ptr<const Texture> texture);

  // False for an empty sprite (an image without one draws its plain colour).
  explicit operator bool() const { return texture != nullptr; }
  // Texture coordinates of the region's corners (0..1, origin at the bottom left).
  glm::vec2 uvMin() const;
  glm::vec2 uvMax() const;

  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
