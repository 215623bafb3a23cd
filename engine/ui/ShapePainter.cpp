#include "engine/ui/ShapePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "engine/ui/ShapeDistance.h"

namespace engine {
namespace {

// Coverage is exactly 0 or 1 from 0.6 pixels off an edge; the rest is room for rounding.
constexpr float kSaturated = 0.6f + 2.0f;

// The nearest edge seen while sampling the current pixel, in pixels.
thread_local float t_nearestEdge = std::numeric_limits<float>::infinity();

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// How many pixels after the one just sampled lie so far inside or outside every edge that they
// get its colour: a pixel k further on is at most k nearer to an edge.
int PixelsAlike() {
  const float room = t_nearestEdge - kSaturated;
  return room >= 1.0f ? static_cast<int>(std::min(room, 1.0e6f)) : 0;
}

}  // namespace

void ShapePainter::Paint(const Picture& picture, Cell cell, int atlasWidth,
                         std::span<std::uint8_t> pixels) {
  for (int y = 0; y < cell.size; ++y) {
    const std::size_t row =
        (static_cast<std::size_t>(cell.y + y) * atlasWidth + static_cast<std::size_t>(cell.x)) * 4;
    for (int x = 0; x < cell.size;) {
      t_nearestEdge = std::numeric_limits<float>::infinity();
      const glm::vec4 colour =
          picture(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
      std::array<std::uint8_t, 4> bytes{};
      for (int c = 0; c < 4; ++c) bytes[c] = ToByte(colour[c]);
      const int end = std::min(cell.size, x + 1 + PixelsAlike());
      for (; x < end; ++x) std::copy(bytes.begin(), bytes.end(), &pixels[row + std::size_t(x) * 4]);
    }
  }
}

float ShapePainter::Coverage(float distance, float pixel) {
  t_nearestEdge = std::min(t_nearestEdge, std::abs(distance) / pixel);
  return ShapeDistance::Coverage(distance, pixel);
}

}  // namespace engine
