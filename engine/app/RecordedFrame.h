#pragma once

#include <glm/vec2.hpp>

#include "engine/core/InputSource.h"

namespace engine {

// What the outside world gave one frame: the input as Input saw it, and the size of the screen
// (drawable pixels) the frame was laid out for. Fixed size, so a recording appends without
// touching the heap while its room lasts.
struct RecordedFrame {
  InputSample input;
  glm::ivec2 screen{0};
};

}  // namespace engine
