/*
 * Pins how a keyed curve is evaluated, ordered and guarded against bad input. A table of curves
 * and times covers the interpolation and the ends, then two tests look at the stored keys after
 * construction and after AddKey.
 */
#include "engine/core/AnimationCurve.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Key = AnimationCurve::Key;

struct CurveCase {
  const char* name;
  std::vector<Key> keys;
  float time;
  float expected;
};

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsOutside) {
  // A key lists time, value, in tangent and out tangent, in that order.
  const std::vector<Key> ramp = {{0, 0, 1, 1}, {10, 10, 1, 1}};
  const std::vector<Key> flat = {{0, 0, 0, 0}, {1, 1, 0, 0}};
  // Leaves the first key rising at 2 but arrives flat: only the out tangent of a counts.
  const std::vector<Key> kick = {{0, 0, -5, 2}, {1, 0, 0, 7}};
  // With flat tangents the segment from 0 to 1 is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 =
  // 0.15625. The kick case adds 2 * t(1 - t)^2, which is 0.25 at 0.5.
  const std::vector<CurveCase> cases = {
      {"no keys", {}, 3.0f, 0.0f},
      {"one key before", {{2, 5, 1, 1}}, 0.0f, 5.0f},
      {"one key after", {{2, 5, 1, 1}}, 9.0f, 5.0f},
      {"matching tangents give the line", ramp, 2.5f, 2.5f},
      {"at a key", ramp, 10.0f, 10.0f},
      {"held below the first key", ramp, -4.0f, 0.0f},
      {"held above the last key", ramp, 40.0f, 10.0f},
      {"flat tangents ease: middle", flat, 0.5f, 0.5f},
      {"flat tangents ease: quarter", flat, 0.25f, 0.15625f},
      {"out tangent of the left key", kick, 0.5f, 0.25f},
      {"NaN reads the first key", ramp, std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  for (const CurveCase& c : cases) {
    EXPECT_NEAR(AnimationCurve(c.keys).Evaluate(c.time), c.expected, 1e-5f) << c.name;
  }
}

TEST(AnimationCurve, KeysAreSortedAndReplacedByTime) {
  // Two keys share time 5, and the later one in the list wins, so 70 replaces 50.
  AnimationCurve curve({{5, 50, 0, 0}, {0, 0, 0, 0}, {5, 70, 0, 0}});
  ASSERT_EQ(curve.keys().size(), 2u);
  EXPECT_EQ(curve.keys()[0].time, 0.0f);
  EXPECT_EQ(curve.keys()[1].value, 70.0f);
  EXPECT_EQ(curve.Evaluate(5.0f), 70.0f);
}

TEST(AnimationCurve, RefusesKeysThatAreNotFinite) {
  LogCapture log;
  AnimationCurve curve;
  curve.AddKey({0, 1, 0, 0});
  // An infinite tangent is enough to refuse a key, even with a finite time and value.
  curve.AddKey({1, 2, std::numeric_limits<float>::infinity(), 0});
  curve.AddKey({std::numeric_limits<float>::quiet_NaN(), 2, 0, 0});
  EXPECT_EQ(curve.keys().size(), 1u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace engine
