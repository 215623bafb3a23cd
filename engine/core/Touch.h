#pragma once

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One contact on the screen as game code sees it in a frame. Positions are pixels of the
// drawable, origin at the bottom left, y up.
struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  // Movement since the previous frame; 0 in the Began and Ended frames.
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
