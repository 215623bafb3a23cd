/*
 * Checks which values a number range lets in at its bounds, and the words it gives for what it
 * expects. A table pairs a range with a value on either side of a bound, and a second test does
 * the same for whole numbers.
 */
#include "game/core/ValueRange.h"

#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

struct RangeCase {
  NumberRange range;
  float inside;
  float outside;  // just past the bound, or the bound itself where it is exclusive
  const char* expected;
};

TEST(ValueRange, BoundsAndTheirWords) {
  const std::vector<RangeCase> cases = {
      {NumberRange::Positive(), 1e-6f, 0.0f, "a positive number"},
      {NumberRange::AtLeast(0.0f), 0.0f, -1e-6f, "a number of 0 or more"},
      {NumberRange::Between(0.0f, 1.0f), 1.0f, 1.001f, "a number from 0 to 1"},
      {NumberRange{std::nullopt, false, 2.5f, false}, 2.5f, 2.6f, "a number of 2.5 or less"},
      {NumberRange{5.0f, true, std::nullopt, false}, 5.1f, 5.0f, "a number above 5"},
      {NumberRange{std::nullopt, false, 0.1f, true}, 0.0f, 0.1f, "a number below 0.1"},
      {NumberRange{0.0f, true, 1.0f, false}, 1.0f, 0.0f, "a number above 0 and at most 1"},
      {NumberRange{-1.0f, false, 1.0f, true}, -1.0f, 1.0f, "a number at least -1 and below 1"},
  };
  // Contains and Expected are checked on the same range, so the words cannot drift from the bound:
  // "below 0.1" goes with 0.1 itself being refused.
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_TRUE(c.range.Contains(c.inside));
    EXPECT_FALSE(c.range.Contains(c.outside));
    EXPECT_EQ(c.range.Expected(), c.expected);
  }
}

TEST(ValueRange, WholeNumbersSayWhole) {
  EXPECT_EQ(IntRange::Any().Expected(), "a whole number");
  EXPECT_EQ(IntRange::Positive().Expected(), "a positive whole number");
  EXPECT_EQ(IntRange::Between(1, 5).Expected(), "a whole number from 1 to 5");
  // Between takes in both ends: 5 belongs to 1 to 5, and 6 is the first value past it.
  EXPECT_TRUE(IntRange::Between(1, 5).Contains(5));
  EXPECT_FALSE(IntRange::Between(1, 5).Contains(6));
  EXPECT_FALSE(IntRange::Positive().Contains(0));
}

}  // namespace
}  // namespace game
