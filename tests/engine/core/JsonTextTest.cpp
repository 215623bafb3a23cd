/*
 * Holds JsonText to the output of nlohmann's dump: the same value must give the same bytes from
 * both. Each test walks a table of values, appends each one to a std::string through JsonText and
 * compares the result with LibraryDump, so the library and not a hand-written text is the
 * reference.
 */
#include "engine/core/JsonText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::string LibraryDump(const nlohmann::json& value) {
  // An indent of -1 keeps the output on one line. The replace handler writes U+FFFD for bytes that
  // are not UTF-8, where the default strict handler would throw on the bad strings below.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST(JsonText, StringsComeOutAsTheLibraryWritesThem) {
  std::vector<std::string> strings = {
      "",
      "plain",
      "\"quoted\" back\\slash /",
      "\x7f del",
      "\xc3\xa9\xe2\x82\xac\xf0\x9f\x90\x8d\xf4\x8f\xbf\xbf",  // é € 🐍 U+10FFFF
      std::string("nul\0inside", 10),
      // Not UTF-8: overlong, surrogate, past U+10FFFF, cut short, lone continuation, no such
      // lead byte, a bad byte in the middle of a sequence.
      "\xc0\xaf",
      "\xed\xa0\x80",
      "\xf4\x90\x80\x80",
      "cut \xe2\x82",
      "\x80 lone",
      "\xf5\x80\x80\x80",
      "ok\xe0\x9f\x80ok",
      "\xe2\x28\xa1",
  };
  // Starts at 1 because NUL already has its case above, with text on both sides of it.
  for (char control = 1; control < 0x20; ++control) strings.push_back(std::string(1, control));
  for (const std::string& value : strings) {
    // The bracket already in the text shows that AppendString adds to what is there and does not
    // overwrite it.
    std::string text = "[";
    JsonText::AppendString(text, value);
    EXPECT_EQ(text, "[" + LibraryDump(value)) << LibraryDump(value);
  }
}

TEST(JsonText, NumbersComeOutAsTheLibraryWritesThem) {
  // Whole numbers, both zeros, exponents on either side of the switch to scientific notation, and
  // the extremes. 16777217 is 2^24 + 1, which a detour through float would turn into 16777216.
  const std::vector<double> doubles = {0.0,
                                       -0.0,
                                       1.0,
                                       -7.0,
                                       0.1,
                                       1.0 / 3,
                                       100000,
                                       1e15,
                                       1e16,
                                       1.5e16,
                                       2.5e-5,
                                       1e-4,
                                       1e-5,
                                       1e-7,
                                       503.53,
                                       1e308,
                                       5e-324,
                                       16777217,
                                       std::numeric_limits<double>::max()};
  for (const double value : doubles) {
    std::string text;
    JsonText::AppendNumber(text, value);
    EXPECT_EQ(text, LibraryDump(value));
  }
  for (const int value :
       {0, -1, 42, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    std::string text;
    JsonText::AppendInt(text, value);
    EXPECT_EQ(text, LibraryDump(value));
  }
}

}  // namespace
}  // namespace engine
