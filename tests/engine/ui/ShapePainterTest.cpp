/*
 * Paints three pictures into one cell of an atlas and compares every byte with the colour the
 * picture gives when called directly. A picture is a plain function from a point in the cell to an
 * RGBA colour, so the painter and the check share one definition. The comparison has no tolerance:
 * the painter must land on the same byte that Byte computes, and must leave the rest of the atlas
 * alone.
 */
#include "engine/ui/ShapePainter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/ShapeDistance.h"

namespace engine {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr int kCell = 64;
constexpr int kAtlasWidth = 2 * kCell;
constexpr float kCentre = kCell * 0.5f;

float Coverage(float distance) {
  return ShapePainter::Coverage(distance, 1.0f);
}

// Pictures with the features that can fool a painter that skips pixels: edges a pixel apart,
// layers over layers, a thin ring, corners, and a colour that follows the height.
vec4 Disc(vec2 p) {
  return vec4(1.0f, 1.0f, 1.0f, Coverage(ShapeDistance::Circle(p - kCentre, 20.0f)));
}

vec4 Badge(vec2 p) {
  const vec2 q = p - kCentre;
  vec4 colour(1.0f, 0.8f, 0.3f, 0.0f);
  colour = ShapeDistance::Over(colour, vec3(1.0f, 0.8f, 0.3f),
                               Coverage(ShapeDistance::Circle(q, 30.0f)));
  colour = ShapeDistance::Over(colour, glm::mix(vec3(0.1f), vec3(0.6f), p.y / kCell),
                               Coverage(ShapeDistance::Circle(q, 26.0f)));
  // Negative only between radii 11 and 13, which leaves a ring two units thick around the centre.
  colour = ShapeDistance::Over(colour, vec3(0.9f, 0.1f, 0.2f),
                               Coverage(std::abs(ShapeDistance::Circle(q, 12.0f)) - 1.0f));
  static constexpr std::array<vec2, 3> kTriangle = {vec2(-8, -6), vec2(8, -6), vec2(0, 9)};
  return ShapeDistance::Over(colour, vec3(0.2f, 0.9f, 0.3f),
                             Coverage(ShapeDistance::Polygon(q, kTriangle)));
}

vec4 Stripes(vec2 p) {
  float distance = 100.0f;
  // Seven bars, at 4, 13.5, 23 and so on up to 61. The half in the step puts them on whole and
  // half coordinates by turns, so their edges cut the pixels at different offsets.
  for (float x = 4.0f; x < kCell; x += 9.5f) {
    distance = std::min(distance, ShapeDistance::Box(p - vec2(x, kCentre), vec2(0.7f, 24.0f)));
  }
  return vec4(0.0f, 0.5f, 1.0f, Coverage(distance));
}

std::uint8_t Byte(float channel) {
  // Clamped before the cast, since converting a float out of the byte's range is undefined. The
  // added half rounds to nearest: 0.5 becomes 127.5, then 128.
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

struct PictureCase {
  const char* what;
  vec4 (*picture)(vec2);
};

TEST(ShapePainter, PaintsEachPixelAsThePictureGivesItOnlyInsideTheCell) {
  const std::vector<PictureCase> cases = {
      {"a disc", Disc}, {"a badge of layers with a gradient", Badge}, {"thin stripes", Stripes}};
  for (const PictureCase& test : cases) {
    SCOPED_TRACE(test.what);
    constexpr std::uint8_t kUntouched = 7;
    std::vector<std::uint8_t> pixels(std::size_t{kAtlasWidth} * 2 * kCell * 4, kUntouched);
    // The upper right cell: its rows and columns are offset in the atlas, not in the picture.
    ShapePainter::Paint(test.picture, {kCell, kCell, kCell}, kAtlasWidth, pixels);
    int wrong = 0;
    for (int y = 0; y < 2 * kCell; ++y) {
      for (int x = 0; x < kAtlasWidth; ++x) {
        const bool inCell = x >= kCell && y >= kCell;
        // Sampled at the pixel's centre: atlas pixel (64, 64) reads the picture at (0.5, 0.5).
        // Outside the cell the colour is computed but not used.
        const vec4 colour = test.picture(vec2(x - kCell, y - kCell) + 0.5f);
        for (int c = 0; c < 4; ++c) {
          const std::uint8_t expected = inCell ? Byte(colour[c]) : kUntouched;
          wrong += pixels[(std::size_t(y) * kAtlasWidth + std::size_t(x)) * 4 + c] != expected;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace engine
