/*
 * Checks SaturatingAdd at and near both ends of int, where plain addition would overflow.
 */
#include "game/core/SaturatingAdd.h"

#include <limits>

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

struct SumCase {
  int a;
  int b;
  int sum;
};

TEST(SaturatingAdd, HoldsAtTheEndsOfIntAndIsExactInside) {
  // kMin is one further from zero than kMax, so their sum is exactly -1, and kMax - 5 + 5 reaches
  // the end without being clamped.
  const SumCase cases[] = {
      {kMax, 1, kMax},  {kMax - 1, 1, kMax},  {kMax - 1, 5, kMax},  {kMax, kMax, kMax},
      {kMin, -1, kMin}, {kMin + 1, -5, kMin}, {kMin, kMin, kMin},   {kMax, kMin, -1},
      {kMin, kMax, -1}, {kMax - 5, 5, kMax},  {kMin + 5, -5, kMin}, {-3, 1, -2},
  };
  for (const SumCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " + " << c.b);
    EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum);
  }
}

}  // namespace
}  // namespace game
