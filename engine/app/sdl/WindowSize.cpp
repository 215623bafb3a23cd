#include "engine/app/sdl/WindowSize.h"

#include <algorithm>
#include <cstdint>

namespace engine {

glm::ivec2 WindowSize::DefaultFor(glm::ivec2 usableDesktop) {
  // 64 bits: a percentage of a huge reported desktop must not overflow.
  const std::int64_t byHeight = std::int64_t{usableDesktop.y} * kDesktopPercent / 100;
  const std::int64_t byWidth =
      std::int64_t{usableDesktop.x} * kDesktopPercent / 100 * kAspect.y / kAspect.x;
  const std::int64_t height = std::min({byHeight, byWidth, std::int64_t{kReference.y}});
  // Whole steps of 9 x 16 keep the shape exact, so the canvas keeps its reference proportions.
  const std::int64_t steps = std::max(height / kAspect.y, std::int64_t{kMinimum.y / kAspect.y});
  return kAspect * static_cast<int>(steps);
}

}  // namespace engine
