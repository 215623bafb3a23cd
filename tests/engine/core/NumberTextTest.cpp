/*
 * Checks that NumberText::Shortest writes the shortest text for a float, whole numbers without a
 * fraction, and the lowest int in full.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(NumberText, ShortestTextReadsBackAndWholeNumbersStayPlain) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.1f, "0.1"},        {2.5f, "2.5"},
      {-5.0f, "-5"},        {100000.0f, "100000"},
      {1e9f, "1000000000"}, {1e30f, "1e+30"},
      {-0.0f, "-0"},        {kInf, "inf"},
      {-kInf, "-inf"},      {std::numeric_limits<float>::quiet_NaN(), "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::Shortest(c.value), c.text) << c.text;
  // Written as a subtraction because 2147483648 does not fit an int, so the plain negative literal
  // would have a wider type.
  EXPECT_EQ(NumberText::Shortest(-2147483647 - 1), "-2147483648");
}

}  // namespace
}  // namespace engine
