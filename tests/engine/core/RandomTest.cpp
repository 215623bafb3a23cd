/*
 * Checks the shared random generator by its contract: repeatable sequences, correct bounds, an
 * even spread and points that keep to their unit shapes. The state is static and draws advance it,
 * so each test reseeds with InitState before it draws; results then depend neither on test order
 * nor on what ran before. The statistical checks rely on this as well, since a fixed seed gives
 * them the same outcome on every run.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace engine {
namespace {

std::vector<float> Draws(std::uint32_t seed, int count) {
  Random::InitState(seed);
  std::vector<float> draws;
  for (int i = 0; i < count; ++i) draws.push_back(Random::value());
  return draws;
}

TEST(Random, SameSeedGivesSameSequence) {
  // Both calls draw from the one generator, so the sequences match only if reseeding resets it
  // fully.
  EXPECT_EQ(Draws(42, 100), Draws(42, 100));
  EXPECT_NE(Draws(42, 100), Draws(43, 100));
}

TEST(Random, SequenceIsTheSameOnEveryMachine) {
  // Pins the generator: a change here breaks the reproduction of recorded runs by their seed.
  Random::InitState(7);
  const std::array<int, 8> expected = {296501, 978191, 409905, 887363,
                                       146496, 547945, 282951, 449485};
  std::array<int, 8> drawn{};
  for (int& value : drawn) value = Random::Range(0, 1000000);
  EXPECT_EQ(drawn, expected);
}

TEST(Random, IntRangeHitsEveryValueButNeverMax) {
  Random::InitState(1);
  // Slot 0 counts -3 and slot 6 counts 3; the asserts end the test before a value out of range
  // could become an index.
  std::array<int, 7> hits{};
  for (int i = 0; i < 7000; ++i) {
    const int value = Random::Range(-3, 4);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 4);
    ++hits[value + 3];
  }
  for (int count : hits) EXPECT_GT(count, 0);
}

TEST(Random, IntRangeEdgeCases) {
  Random::InitState(2);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 6), 5);
  bool sawLow = false;
  bool sawHigh = false;
  for (int i = 0; i < 200; ++i) {
    const int reversed = Random::Range(5, 2);  // in [3, 5]: the max stays excluded
    ASSERT_GE(reversed, 3);
    ASSERT_LE(reversed, 5);
    sawLow |= reversed == 3;
    sawHigh |= reversed == 5;
    // The span is 4294967295 here, more than an int holds, so computing it in int would overflow.
    const int wide = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
  EXPECT_TRUE(sawLow && sawHigh);
}

TEST(Random, IntRangeIsRoughlyUniform) {
  // Chi-square over 10 bins, 9 degrees of freedom: 40 is far beyond the 99.99th percentile
  // (about 33), and the fixed seed keeps the test from ever flaking.
  Random::InitState(12345);
  constexpr int kBins = 10;
  constexpr int kDraws = 100000;
  std::array<int, kBins> counts{};
  for (int i = 0; i < kDraws; ++i) ++counts[Random::Range(0, kBins)];
  double chiSquare = 0.0;
  const double expected = static_cast<double>(kDraws) / kBins;
  // A bin is due 10000 draws; one with 10100 adds 100 * 100 / 10000 = 1.
  for (int count : counts) chiSquare += (count - expected) * (count - expected) / expected;
  EXPECT_LT(chiSquare, 40.0);
}

TEST(Random, FloatRangeIncludesBothBoundsAndSwapsReversedOnes) {
  Random::InitState(3);
  float low = 1.0f;
  float high = 0.0f;
  for (int i = 0; i < 100000; ++i) {
    const float value = Random::Range(2.0f, -2.0f);
    ASSERT_GE(value, -2.0f);
    ASSERT_LE(value, 2.0f);
    const float unit = Random::value();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LE(unit, 1.0f);
    low = std::min(low, unit);
    high = std::max(high, unit);
  }
  // About 100 of the 100000 draws should fall within 0.001 of each end.
  EXPECT_LT(low, 1e-3f);
  EXPECT_GT(high, 1.0f - 1e-3f);
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, FloatRangeNeverLeavesExtremeBounds) {
  Random::InitState(4);
  for (int i = 0; i < 1000; ++i) {
    // The difference of these bounds overflows to infinity, so a plain min + (max - min) * t would
    // fail.
    const float value = Random::Range(-FLT_MAX, FLT_MAX);
    ASSERT_TRUE(std::isfinite(value));
  }
}

TEST(Random, PointsStayInsideOrOnTheirShapes) {
  Random::InitState(5);
  glm::vec3 sum(0.0f);
  for (int i = 0; i < 10000; ++i) {
    ASSERT_LE(glm::length(Random::insideUnitCircle()), 1.0f);
    const glm::vec3 inside = Random::insideUnitSphere();
    ASSERT_LE(glm::length(inside), 1.0f);
    const glm::vec3 on = Random::onUnitSphere();
    ASSERT_NEAR(glm::length(on), 1.0f, 1e-5f);
    // Unbiased directions largely cancel: the sum's length is around 100, so the mean's is around
    // 0.01.
    sum += on;
  }
  // Directions spread over the whole sphere: their mean is near the centre.
  EXPECT_LT(glm::length(sum / 10000.0f), 0.05f);
}

}  // namespace
}  // namespace engine
