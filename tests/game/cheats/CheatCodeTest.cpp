/*
 * Checks how the cheat code is read from the game data. The shipped data must give a code that can
 * be tapped, an array of 0 and 1 must turn into the letters L and R, and a bad code must be
 * reported and replaced. The two table tests write each case to the same temporary file, read it
 * through GameData::Read and compare the code and the captured log.
 */
#include "game/cheats/CheatCode.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/ShippedGameData.h"
#include "tests/support/TempDirectory.h"

namespace game {
namespace {

TEST(CheatCode, GameDataGivesATappableCode) {
  const auto code = testing::LoadShippedGameData<CheatCode>();
  ASSERT_NE(code, nullptr);
  EXPECT_FALSE(code->panelCode.empty());
  EXPECT_LE(code->panelCode.size(), CheatCode::kMaxLength);
  EXPECT_EQ(code->panelCode.find_first_not_of("LR"), std::string::npos) << code->panelCode;
}

TEST(CheatCode, TapsReadAsLettersOfLeftAndRight) {
  // Each number gives one letter, in order. The last case shows that the value counts and not its
  // spelling: 1.0 is as good as 1.
  const struct {
    const char* taps;
    const char* letters;
  } cases[] = {
      {"[0, 1, 0, 1, 1, 0]", "LRLRRL"},
      {"[1, 1, 0, 0]", "RRLL"},
      {"[1]", "R"},
      {"[0.0, 1.0]", "LR"},
  };
  engine::testing::TempDirectory folder;
  const auto path = folder.path() / "game.json";
  for (const auto& c : cases) {
    // The unnamed stream closes at the end of the statement, so the text is on disk before Read
    // opens the file. Opening it again empties it of the previous case.
    std::ofstream(path) << R"({"cheats": {"code": )" << c.taps << "}}";
    engine::LogCapture log;
    const auto code = GameData::Read<CheatCode>({path, "game"});
    ASSERT_NE(code, nullptr) << c.taps;
    EXPECT_EQ(code->panelCode, c.letters) << c.taps;
    EXPECT_TRUE(log.lines().empty()) << c.taps;
  }
}

// A code that could never open the panel, or would open it at any tap, is named with what is
// wrong, and the built-in code plays.
TEST(CheatCode, ABadCodeIsNamedAndTheBuiltInCodePlays) {
  // Errors are listed in the order they are logged. One bad tap does not end the check: the row
  // with 0.5 among eight taps expects both the tap and the length to be named.
  const struct {
    const char* section;
    std::vector<std::string> errors;
  } cases[] = {
      {R"({"code": [0, 1, 0, 1, 1, 0, 1]})",
       {"cheats.code: has 7 taps; the panel keeps the last 6, so it could never open"}},
      {R"({"code": []})", {"cheats.code: needs a tap at least"}},
      {R"({"code": [0, 2, "L", true, -1]})",
       {"cheats.code[1]: expected 0 (the left tap area) or 1 (the right one)",
        "cheats.code[2]: expected 0 (the left tap area) or 1 (the right one)",
        "cheats.code[3]: expected 0 (the left tap area) or 1 (the right one)",
        "cheats.code[4]: expected 0 (the left tap area) or 1 (the right one)"}},
      {R"({"code": [0, 0.5, 1, 1, 1, 1, 1, 1]})",
       {"cheats.code[1]: expected 0 (the left tap area) or 1 (the right one)",
        "cheats.code: has 8 taps; the panel keeps the last 6, so it could never open"}},
      {R"({"code": "LRLRRL"})", {"cheats.code: expected an array"}},
      {R"({})", {"cheats.code: expected an array"}},
  };
  engine::testing::TempDirectory folder;
  const auto path = folder.path() / "game.json";
  const std::string file = path.string() + ": ";
  for (const auto& c : cases) {
    std::ofstream(path) << R"({"cheats": )" << c.section << "}";
    engine::LogCapture log;
    const auto code = GameData::Read<CheatCode>({path, "game"});
    ASSERT_NE(code, nullptr) << c.section;
    EXPECT_EQ(code->panelCode, CheatCode().panelCode) << c.section;
    std::vector<std::string> expected;
    for (const std::string& error : c.errors) expected.push_back(file + error);
    expected.push_back(file + "cheats.code: using the built-in code [0, 1, 0, 1, 1, 0]");
    std::vector<std::string> lines;
    for (const engine::LogLine& line : log.lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, expected) << c.section;
    // The closing line about the built-in code is not logged as an error: the row with two errors
    // gives three lines, two of them at error level.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), static_cast<int>(c.errors.size()));
  }
}

}  // namespace
}  // namespace game
