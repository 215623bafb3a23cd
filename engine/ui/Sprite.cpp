/*
 * Pairs a texture with the region shown and converts that region from pixels to 0..1 coordinates,
 * with the full range for an empty sprite.
 */
#include "engine/ui/Sprite.h"

#include <utility>

namespace engine {

Sprite Sprite::FromTexture(std::shared_ptr<const Texture> texture) {
  Sprite sprite;
  // A null texture keeps the default rectangle.
  if (texture != nullptr) {
    sprite.rect.size = glm::vec2(texture->width(), texture->height());
  }
  sprite.texture = std::move(texture);
  return sprite;
}

glm::vec2 Sprite::uvMin() const {
  if (texture == nullptr) return glm::vec2(0.0f);
  return rect.min() / glm::vec2(texture->width(), texture->height());
}

glm::vec2 Sprite::uvMax() const {
  if (texture == nullptr) return glm::vec2(1.0f);
  return rect.max() / glm::vec2(texture->width(), texture->height());
}

}  // namespace engine
