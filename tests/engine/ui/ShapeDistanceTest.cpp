/*
 * Checks signed distances to simple shapes and polygons, the pixel coverage derived from a
 * distance, and the laying of a partly covering colour over a ground. The expected numbers can be
 * worked out by hand from the points in each table. Distances are in the shape's own units, and
 * their sign tells inside from outside.
 */
#include "engine/ui/ShapeDistance.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float kTolerance = 1e-5f;

// The shape's size is fixed inside the callable, so shapes that take different parameters can
// share one table.
struct DistanceCase {
  const char* what;
  std::function<float(vec2)> shape;
  vec2 at;
  float distance;
};

TEST(ShapeDistance, NegativeInsideZeroOnTheEdgePositiveOutside) {
  // The size is measured from the centre, so this box is 4 x 2. From (5, 5) its corner is 3 and 4
  // away, which makes 5.
  const auto box = [](vec2 p) { return ShapeDistance::Box(p, {2.0f, 1.0f}); };
  // The radius is cut out of the box and not added to it: the point (2, 2) is the square root of 2
  // from the rounding's centre (1, 1), less the radius 1.
  const auto roundBox = [](vec2 p) { return ShapeDistance::RoundBox(p, {2.0f, 2.0f}, 1.0f); };
  const auto circle = [](vec2 p) { return ShapeDistance::Circle(p, 2.0f); };
  const auto stroke = [](vec2 p) {
    // The last number is half the stroke's width. The point (-3, 4) is 5 from the near end, so 4
    // from the round cap.
    return ShapeDistance::Stroke(p, {0.0f, 0.0f}, {4.0f, 0.0f}, 1.0f);
  };
  const std::vector<DistanceCase> cases = {
      {"box centre, nearest the long sides", box, {0.0f, 0.0f}, -1.0f},
      {"box side", box, {2.0f, 0.5f}, 0.0f},
      {"box beside", box, {3.0f, 0.0f}, 1.0f},
      {"box beyond a corner", box, {5.0f, 5.0f}, 5.0f},
      {"round box centre", roundBox, {0.0f, 0.0f}, -2.0f},
      {"round box straight edge", roundBox, {0.0f, 2.0f}, 0.0f},
      {"round box's cut corner", roundBox, {2.0f, 2.0f}, 0.41421356f},
      {"circle centre", circle, {0.0f, 0.0f}, -2.0f},
      {"circle far", circle, {3.0f, 4.0f}, 3.0f},
      {"stroke middle", stroke, {2.0f, 0.0f}, -1.0f},
      {"stroke above", stroke, {2.0f, 3.0f}, 2.0f},
      {"stroke past its round end", stroke, {-3.0f, 4.0f}, 4.0f},
  };
  for (const DistanceCase& c : cases) {
    EXPECT_NEAR(c.shape(c.at), c.distance, kTolerance) << c.what;
  }
}

// A U: two arms on a base, open at the top between x 1 and 2.
constexpr std::array<vec2, 8> kU = {vec2(0, 0), vec2(3, 0), vec2(3, 3), vec2(2, 3),
                                    vec2(2, 1), vec2(1, 1), vec2(1, 3), vec2(0, 3)};

struct PolygonCase {
  const char* what;
  vec2 at;
  float distance;
};

TEST(ShapeDistance, ConcavePolygonInEitherTurningOrder) {
  // The same corners walked the other way round: neither the distance nor its sign may depend on
  // the turning order.
  std::array<vec2, 8> reversed;
  std::reverse_copy(kU.begin(), kU.end(), reversed.begin());
  const std::vector<PolygonCase> cases = {
      {"left arm", {0.5f, 2.0f}, -0.5f},
      {"base", {1.5f, 0.4f}, -0.4f},
      {"in the gap between the arms", {1.5f, 2.0f}, 0.5f},
      {"above the gap, nearest a corner", {1.5f, 5.0f}, 2.0615528f},
      // Rays along the gap's floor run through two corners and a level edge.
      {"right arm at the gap's floor", {2.5f, 1.0f}, -0.5f},
      {"left of the U at the gap's floor", {-1.0f, 1.0f}, 1.0f},
      {"on the gap's floor", {1.5f, 1.0f}, 0.0f},
  };
  for (const PolygonCase& c : cases) {
    EXPECT_NEAR(ShapeDistance::Polygon(c.at, kU), c.distance, kTolerance) << c.what;
    EXPECT_NEAR(ShapeDistance::Polygon(c.at, reversed), c.distance, kTolerance)
        << c.what << ", reversed";
  }
}

TEST(ShapeDistance, CoverageStepsAcrossAboutAPixelOfItsSize) {
  // The second size shows that the step scales with the pixel. One whole pixel inside is full and
  // one outside is empty, while a quarter pixel inside is still a partial value.
  for (const float pixel : {1.0f, 1.0f / 96.0f}) {
    EXPECT_FLOAT_EQ(ShapeDistance::Coverage(0.0f, pixel), 0.5f) << pixel;
    EXPECT_EQ(ShapeDistance::Coverage(-pixel, pixel), 1.0f) << pixel;
    EXPECT_EQ(ShapeDistance::Coverage(pixel, pixel), 0.0f) << pixel;
    const float justInside = ShapeDistance::Coverage(-0.25f * pixel, pixel);
    EXPECT_GT(justInside, 0.5f) << pixel;
    EXPECT_LT(justInside, 1.0f) << pixel;
  }
}

TEST(ShapeDistance, OverOpaqueHidesTransparentKeepsPartialMixes) {
  // Blue with no opacity: half-drawn red over it must come out as pure red, with none of the
  // unseen blue mixed in.
  const vec4 clearBlue(0.0f, 0.0f, 1.0f, 0.0f);
  const vec4 opaqueBlue(0.0f, 0.0f, 1.0f, 1.0f);
  const vec3 red(1.0f, 0.0f, 0.0f);
  EXPECT_EQ(ShapeDistance::Over(opaqueBlue, red, 1.0f), vec4(red, 1.0f));
  EXPECT_EQ(ShapeDistance::Over(clearBlue, red, 0.0f), clearBlue) << "clear keeps its colour";
  EXPECT_EQ(ShapeDistance::Over(opaqueBlue, red, 0.0f), opaqueBlue);
  // Half drawn on nothing is the colour itself, half seen; on an opaque ground, an even mix.
  EXPECT_EQ(ShapeDistance::Over(clearBlue, red, 0.5f), vec4(red, 0.5f));
  // Half red and half blue give 0.5 each, and the opacity stays 0.5 + 0.5 * 1 = 1.
  EXPECT_EQ(ShapeDistance::Over(opaqueBlue, red, 0.5f), vec4(0.5f, 0.0f, 0.5f, 1.0f));
}

}  // namespace
}  // namespace engine
