#pragma once

#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle: its bottom-left corner and its size, in the units of the space it
// lives in (canvas units on a canvas, local units in the world).
struct UiRect {
  glm::vec2 position{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 min() const { return position; }
  glm::vec2 max() const { return position + size; }
  glm::vec2 center() const { return position + size * 0.5f; }
  float width() const { return size.x; }
  float height() const { return size.y; }
  // Edges count as inside.
  bool Contains(glm::vec2 point) const {
    return point.x >= position.x && point.y >= position.y && point.x <= position.x + size.x &&
           point.y <= position.y + size.y;
  }

  friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace engine
