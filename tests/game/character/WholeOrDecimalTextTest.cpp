/*
 * Checks how a float is written as text: without decimals when it is whole or nearly whole,
 * otherwise with one, using the separators of the current culture.
 */
#include "game/character/WholeOrDecimalText.h"

#include <gtest/gtest.h>

#include "engine/core/Culture.h"

namespace game {
namespace {

struct TextCase {
  float value;
  const char* text;
};

TEST(WholeOrDecimalText, WholeNumbersAreGroupedOthersGetOneDecimal) {
  engine::Culture::SetCurrent(engine::Culture::Invariant());
  // 1999.9999 counts as whole and reads 2,000, not 2,000.0, while 0.25 keeps one decimal, rounded
  // up to 0.3.
  const TextCase cases[] = {{1.0f, "1"},
                            {1.5f, "1.5"},
                            {2.0000002f, "2"},
                            {1999.9999f, "2,000"},
                            {1234567.0f, "1,234,567"},
                            {0.25f, "0.3"},
                            {0.0f, "0"},
                            {-3.5f, "-3.5"},
                            {2.5f, "2.5"}};
  for (const TextCase& c : cases) EXPECT_EQ(WholeOrDecimalText::Format(c.value), c.text) << c.value;
  engine::Culture::SetCurrent(engine::Culture::FromSeparators(",", "."));
  EXPECT_EQ(WholeOrDecimalText::Format(1.5f), "1,5");
  EXPECT_EQ(WholeOrDecimalText::Format(12000.0f), "12.000");
  // SetCurrent outlasts the test, so the system culture goes back for later ones.
  engine::Culture::SetCurrent(engine::Culture::System());
}

}  // namespace
}  // namespace game
