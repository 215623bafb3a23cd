/*
 * Checks the float and int helpers of Mathf and its Perlin noise, mostly through tables of inputs
 * with known results. The helper tests aim at edges: reversed bounds, zero lengths, halves, and
 * values outside the range of int. The noise tests check properties that levels rely on, namely
 * range, continuity, the period of 256 and fixed values at chosen points.
 */
#include "engine/core/Mathf.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// The call is made while the table is built, so a row holds its result; the name identifies the
// row when a check fails.
struct FloatCase {
  const char* name;
  float actual;
  float expected;
};

TEST(Mathf, FloatHelpersEdgeCases) {
  // Some rows worked out. Inverse lerp reversed: (3.5 - 4) / (2 - 4) = 0.25. Ping pong falling: 4
  // is 1 past the length 3, so 3 - 1 = 2. Smooth step at 0.25: t * t * (3 - 2t) = 0.0625 * 2.5 =
  // 0.15625. Repeat tiny negative: 3 - 1e-9 rounds to 3 as a float, which lies outside the
  // half-open range, so 0 is expected.
  const std::vector<FloatCase> cases = {
      {"clamp below", Mathf::Clamp(-1.0f, 0.0f, 2.0f), 0.0f},
      {"clamp above", Mathf::Clamp(3.0f, 0.0f, 2.0f), 2.0f},
      {"clamp reversed bounds swap", Mathf::Clamp(3.0f, 2.0f, 0.0f), 2.0f},
      {"clamp reversed bounds inside", Mathf::Clamp(1.0f, 2.0f, 0.0f), 1.0f},
      {"clamp01", Mathf::Clamp01(1.5f), 1.0f},
      {"lerp clamps t", Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f},
      {"lerp clamps negative t", Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f},
      {"lerp unclamped extrapolates", Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f},
      {"inverse lerp", Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f},
      {"inverse lerp reversed", Mathf::InverseLerp(4.0f, 2.0f, 3.5f), 0.25f},
      {"inverse lerp clamps", Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f},
      {"inverse lerp equal ends", Mathf::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f},
      {"move towards steps", Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
      {"move towards steps down", Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f},
      {"move towards no overshoot", Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
      {"move towards negative delta", Mathf::MoveTowards(0.0f, 10.0f, -1.0f), -1.0f},
      {"repeat", Mathf::Repeat(7.0f, 3.0f), 1.0f},
      {"repeat negative", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
      {"repeat at length", Mathf::Repeat(3.0f, 3.0f), 0.0f},
      {"repeat tiny negative", Mathf::Repeat(-1e-9f, 3.0f), 0.0f},
      {"repeat zero length", Mathf::Repeat(5.0f, 0.0f), 0.0f},
      {"ping pong rising", Mathf::PingPong(1.0f, 3.0f), 1.0f},
      {"ping pong falling", Mathf::PingPong(4.0f, 3.0f), 2.0f},
      {"ping pong negative", Mathf::PingPong(-1.0f, 3.0f), 1.0f},
      {"ping pong zero length", Mathf::PingPong(2.0f, -1.0f), 0.0f},
      {"smooth step middle", Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f},
      {"smooth step eases in", Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
      {"smooth step clamps", Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f},
      {"sign of zero", Mathf::Sign(0.0f), 1.0f},
      {"sign of negative zero", Mathf::Sign(-0.0f), 1.0f},
      {"sign of negative", Mathf::Sign(-0.1f), -1.0f},
  };
  // EXPECT_FLOAT_EQ accepts a difference of up to 4 units in the last place.
  for (const FloatCase& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.name;
}

TEST(Mathf, IntClampSwapsReversedBounds) {
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-5, 3, 0), 0);
  EXPECT_EQ(Mathf::Clamp(2, 3, 0), 2);
}

TEST(Mathf, ApproximatelyToleratesRoundingOnly) {
  EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
  // Floats near 1e6 are 0.0625 apart, so 0.5 is eight steps but only 5e-7 of the value: the
  // tolerance grows with the numbers.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  // Near zero the tolerance shrinks too, so a tiny value is still told apart from 0.
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

struct RoundCase {
  float value;
  int round;
  int floor;
  int ceil;
};

TEST(Mathf, RoundingToIntHalvesGoToEven) {
  // Halves go to the even neighbour: 0.5 to 0, 1.5 and 2.5 both to 2. 0.49999997 is the float just
  // below 0.5; adding 0.5 to it as a float gives 1, so rounding by "add a half and floor" would
  // fail that row.
  const RoundCase cases[] = {
      {0.5f, 0, 0, 1},      {1.5f, 2, 1, 2},        {2.5f, 2, 2, 3},  {-0.5f, 0, -1, 0},
      {-1.5f, -2, -2, -1},  {-2.5f, -2, -3, -2},    {2.49f, 2, 2, 3}, {2.51f, 3, 2, 3},
      {-2.51f, -3, -3, -2}, {0.49999997f, 0, 0, 1}, {7.0f, 7, 7, 7},
  };
  for (const RoundCase& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
    EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
    EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
  }
}

TEST(Mathf, RoundingToIntSaturatesOutOfRange) {
  // Converting a float outside the range of int is undefined in C++, so the helpers have to settle
  // these inputs before the cast: the nearest limit, or 0 for NaN.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
  EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
  EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::infinity()), INT_MAX);
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, AngleConstantsAreInverse) {
  EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
  EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
  EXPECT_GT(Mathf::Epsilon, 0.0f);
}

TEST(PerlinNoise, StaysInUnitRangeAndUsesMostOfIt) {
  // Each extreme starts at the opposite end, so the first sample replaces both.
  float low = 1.0f;
  float high = 0.0f;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 200; ++j) {
      // The steps do not divide a cell evenly, so the samples fall at many different places within
      // cells, on both sides of zero.
      const float value = Mathf::PerlinNoise(i * 0.173f - 17.0f, j * 0.131f - 13.0f);
      ASSERT_GE(value, 0.0f);
      ASSERT_LE(value, 1.0f);
      low = std::min(low, value);
      high = std::max(high, value);
    }
  }
  // Without these two checks a function that returned 0.5 everywhere would pass.
  EXPECT_LT(low, 0.2f);
  EXPECT_GT(high, 0.8f);
}

TEST(PerlinNoise, IsHalfAtLatticePoints) {
  // At a lattice point the offset to its own corner is zero and the other corners have no weight,
  // so the raw noise is 0, which maps to exactly 0.5.
  for (float x : {-300.0f, -1.0f, 0.0f, 1.0f, 7.0f, 255.0f, 256.0f, 1e6f}) {
    for (float y : {-2.0f, 0.0f, 3.0f, 100.0f}) EXPECT_EQ(Mathf::PerlinNoise(x, y), 0.5f);
  }
}

TEST(PerlinNoise, SmallStepsGiveSmallChanges) {
  // The slope of the noise is bounded (a few units), so a step of 1e-3 moves it far less than
  // 0.01, across cell borders too.
  for (float x = -3.0f; x < 3.0f; x += 0.0371f) {
    const float y = 0.5f * x + 0.25f;
    const float here = Mathf::PerlinNoise(x, y);
    ASSERT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), here, 0.01f) << x;
    ASSERT_NEAR(Mathf::PerlinNoise(x, y + 1e-3f), here, 0.01f) << x;
  }
  // The two points lie 2e-4 apart on either side of the border x = 2, where neighbouring cells
  // have to meet.
  EXPECT_NEAR(Mathf::PerlinNoise(2.0f - 1e-4f, 0.3f), Mathf::PerlinNoise(2.0f + 1e-4f, 0.3f),
              1e-3f);
}

TEST(PerlinNoise, IsTheSameOnEveryMachine) {
  // Pins the permutation and gradients: levels built from noise must not change shape. The
  // tolerance allows only for a fused multiply-add on another processor.
  EXPECT_NEAR(Mathf::PerlinNoise(0.3f, 0.7f), 0.603426635f, 1e-5f);
  EXPECT_NEAR(Mathf::PerlinNoise(3.7f, -1.2f), 0.49409762f, 1e-5f);
  EXPECT_NEAR(Mathf::PerlinNoise(100.25f, 42.75f), 0.449957848f, 1e-5f);
  EXPECT_NEAR(Mathf::PerlinNoise(-20.6f, 7.9f), 0.418662548f, 1e-5f);
  EXPECT_EQ(Mathf::PerlinNoise(1.3f, 2.6f), Mathf::PerlinNoise(1.3f, 2.6f));
}

TEST(PerlinNoise, VariesAlongALineAndRepeatsEvery256) {
  float low = 1.0f;
  float high = 0.0f;
  for (int i = 0; i < 80; ++i) {
    const float x = i * 0.125f;  // exact, and so is x + 256
    const float value = Mathf::PerlinNoise(x, 0.3f);
    low = std::min(low, value);
    high = std::max(high, value);
    // Exact equality is right here, because both arguments have the same fraction and fall on the
    // same entry of the period.
    ASSERT_EQ(Mathf::PerlinNoise(x + 256.0f, 0.3f), value) << x;
  }
  // Shows that the line is not flat, since a constant would repeat as well.
  EXPECT_GT(high - low, 0.2f);
}

TEST(PerlinNoise, NonFiniteInputGivesHalf) {
  // NaN and infinity lie in no cell, so they get the middle value, the same as a lattice point.
  EXPECT_EQ(Mathf::PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.5f);
  EXPECT_EQ(Mathf::PerlinNoise(0.3f, std::numeric_limits<float>::infinity()), 0.5f);
}

}  // namespace
}  // namespace engine
