/*
 * Checks how typed sections are read out of the game data file, using two small section types made
 * for the purpose. Each type names its section and turns the JSON into a value in FromData, or
 * returns nothing when it cannot work with what it got. GameData::Read takes an explicit path,
 * while Load and LoadOrBuiltIn find game.json in the resources folder, which the fixture points at
 * a temporary one. The tests also fix when a file is parsed again, when a loaded section is kept,
 * and how often a fault is logged.
 */
#include "game/core/GameData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameDataDocument.h"
#include "tests/support/TempDirectory.h"

namespace game {
namespace {

using json = nlohmann::json;

// A section of the game data file as a subsystem would read it: it cannot work without its
// speed.
class Pace {
 public:
  static constexpr GameData::Section kSection = GameData::ObjectSection("pace");

  float speed = 1.0f;

  // An empty result means the section is unusable. The reader has already logged the reason by
  // then, under the name joined from section and key, such as "pace.speed".
  static std::optional<Pace> FromData(DataFileReader& reader, const json& section) {
    const auto speed = reader.Number(section, kSection.name, "speed", NumberRange::Positive());
    if (!speed) return std::nullopt;
    return Pace{*speed};
  }
};

// A section that is a list: a bad stop is left out, and it works with one stop or more.
class Stops {
 public:
  static constexpr GameData::Section kSection = GameData::ListSection("stops");

  std::vector<float> at;

  static std::optional<Stops> FromData(DataFileReader& reader, const json& section) {
    Stops stops;
    for (std::size_t i = 0; i < section.size(); ++i) {
      // The index in the name is the position in the file, not in the kept list: in [1, "two", 3,
      // null] the last fault is stops[3] although two stops were kept.
      const auto at = reader.NumberValue(section[i], DataFileReader::Element(kSection.name, i));
      if (at) stops.at.push_back(*at);
    }
    // Covers both an empty list and one whose entries were all refused.
    if (stops.at.empty()) return std::nullopt;
    return stops;
  }
};

class GameDataFile : public ::testing::Test {
 protected:
  // Makes Load and LoadOrBuiltIn find this test's file. The root is process-wide state, so the
  // destructor has to put it back before other tests run.
  GameDataFile() { engine::Resources::SetRoot(folder.path()); }
  ~GameDataFile() override { engine::Resources::SetRoot({}); }

  // Replaces the whole file, and the temporary stream closes it before the call returns, so a read
  // straight after sees the new text.
  void Write(const std::string& text) { std::ofstream(path) << text; }

  engine::testing::TempDirectory folder;
  std::filesystem::path path = folder.path() / "game.json";
};

TEST_F(GameDataFile, EachTypeReadsItsOwnSection) {
  Write(R"({"pace": {"speed": 3}, "stops": [1, 2, 3]})");
  engine::LogCapture log;
  const auto pace = GameData::Read<Pace>({path, "game"});
  const auto stops = GameData::Read<Stops>({path, "game"});
  ASSERT_NE(pace, nullptr);
  ASSERT_NE(stops, nullptr);
  EXPECT_EQ(pace->speed, 3.0f);
  EXPECT_EQ(stops->at, (std::vector<float>{1, 2, 3}));
  EXPECT_TRUE(log.lines().empty());
}

// A reported fault costs what the section's type says, not the whole section.
TEST_F(GameDataFile, SectionWithAFaultItCanDoWithoutIsKeptAndTheFaultNamed) {
  Write(R"({"stops": [1, "two", 3, null]})");
  engine::LogCapture log;
  const auto stops = GameData::Read<Stops>({path, "game"});
  ASSERT_NE(stops, nullptr);
  EXPECT_EQ(stops->at, (std::vector<float>{1, 3}));
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].text, path.string() + ": stops[1]: expected a number");
  EXPECT_EQ(log.lines()[1].text, path.string() + ": stops[3]: expected a number");
}

// Valid JSON without a "pace" section logs the error first, then the warning about the built-in
// values. Falling back is not remembered: once the file has a good section, the next call gives
// its 4.
TEST_F(GameDataFile, SectionThatCannotWorkPlaysWithItsBuiltInValuesWhenAskedTo) {
  Write(R"({"stops": []})");
  engine::LogCapture log;
  EXPECT_EQ(GameData::LoadOrBuiltIn<Pace>().speed, 1.0f);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].text, path.string() + ": pace: expected an object");
  EXPECT_EQ(log.lines()[1].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.lines()[1].text, "game data: \"pace\": using the built-in values");
  Write(R"({"pace": {"speed": 4}})");
  EXPECT_EQ(GameData::LoadOrBuiltIn<Pace>().speed, 4.0f);
}

// A missing section, one of the wrong kind and a document that is not an object at all give the
// same message. Each costs exactly one log line and yields null.
TEST_F(GameDataFile, BrokenSectionIsNamedAndGivesNothing) {
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {R"({"stops": []})", "pace: expected an object"},
      {R"({"pace": [1]})", "pace: expected an object"},
      {R"([])", "pace: expected an object"},
      {R"({"pace": {"speed": -1}})", "pace.speed: expected a positive number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Write(c.text);
    engine::LogCapture log;
    EXPECT_EQ(GameData::Read<Pace>({path, "game"}), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, path.string() + ": " + c.problem);
  }
  Write(R"({"stops": {}})");
  engine::LogCapture log;
  EXPECT_EQ(GameData::Read<Stops>({path, "game"}), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, path.string() + ": stops: expected an array"));
  Write(R"({"stops": ["one"]})");
  EXPECT_EQ(GameData::Read<Stops>({path, "game"}), nullptr);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, path.string() + ": stops[0]: expected a number"));
}

// A failed load leaves nothing behind, so the corrected file is read at the next call. A
// successful one is kept: the third version, with 9, is never seen, and the same pointer comes
// back.
TEST_F(GameDataFile, LoadReadsTheFileOfTheResourcesFolderOnceAndRetriesAfterAFault) {
  Write(R"({"pace": {"speed": "fast"}})");
  {
    engine::LogCapture log;
    EXPECT_EQ(GameData::Load<Pace>(), nullptr);
  }
  Write(R"({"pace": {"speed": 2}})");
  const auto first = GameData::Load<Pace>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->speed, 2.0f);
  Write(R"({"pace": {"speed": 9}})");
  EXPECT_EQ(GameData::Load<Pace>(), first);
}

// Every section the game reads is read from one parse of the file, and a file edited since (to
// the same length, within the same clock tick) is parsed anew.
TEST_F(GameDataFile, SectionsShareOneParseOfTheFileUntilItsBytesChange) {
  Write(R"({"pace": {"speed": 3}, "stops": [1]})");
  // Holding this pointer to the end matters: while the first document lives, a new one cannot
  // reuse its address and make the last check fail by chance.
  const auto first = GameDataDocument::Read({path, "game"});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GameDataDocument::Read({path, "game"}), first);
  // Only one digit differs, so size and perhaps timestamp match the old file; the change can be
  // noticed only from the bytes.
  Write(R"({"pace": {"speed": 4}, "stops": [1]})");
  const auto pace = GameData::Read<Pace>({path, "game"});
  ASSERT_NE(pace, nullptr);
  EXPECT_EQ(pace->speed, 4.0f);
  EXPECT_NE(GameDataDocument::Read({path, "game"}), first);
}

// A broken file says why once, not once a section; the next scene build, a frame later, says it
// again, so that each level's log explains its built-in values.
TEST_F(GameDataFile, FileThatCannotBeReadOrParsedLogsItsErrorOnceAFrame) {
  const struct {
    const char* what;
    std::function<void()> make;
    const char* error;
  } cases[] = {
      {"cut short", [this] { Write(R"({"pace": {"speed": )"); }, "syntax error"},
      {"a folder", [this] { std::filesystem::create_directory(path); }, "not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case may have left a file here, which would keep create_directory from making
    // the folder; remove_all clears either kind.
    std::filesystem::remove_all(path);
    c.make();
    // Starts each case from the same clock state, before any read, so the BeginFrame below is a
    // step to a later frame.
    engine::Time::Reset();
    const engine::LogCapture log;
    // Counts matching lines instead of all lines, so other messages do not disturb the count.
    const auto errors = [&log, &c] {
      return std::count_if(log.lines().begin(), log.lines().end(), [&c](const auto& line) {
        return line.text.find(c.error) != std::string::npos;
      });
    };
    EXPECT_EQ(GameData::Read<Pace>({path, "game"}), nullptr);
    // A different section of the same broken file in the same frame: still null, but the count
    // stays at 1.
    EXPECT_EQ(GameData::Read<Stops>({path, "game"}), nullptr);
    EXPECT_EQ(errors(), 1);
    engine::Time::BeginFrame(1.0f / 60.0f);
    EXPECT_EQ(GameData::Read<Stops>({path, "game"}), nullptr);
    EXPECT_EQ(errors(), 2);
  }
  // The frame clock is shared state, so it is handed back as it was set at the start of a case.
  engine::Time::Reset();
}

// The program's way in: the sections the game plays with their built-in values say why, once.
TEST_F(GameDataFile, BrokenFileLoadedThroughTheResourcesFolderSaysWhyOnce) {
  Write(R"({"pace": {"speed": )");
  const engine::LogCapture log;
  EXPECT_EQ(GameData::LoadOrBuiltIn<Pace>().speed, 1.0f);
  EXPECT_EQ(GameData::Load<Stops>(), nullptr);
  // One line for the syntax error, shared by both sections, and one for Pace's fallback. Load adds
  // no warning for Stops, since it returns null and substitutes nothing.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[0].text.find("syntax error"), std::string::npos);
  EXPECT_EQ(log.lines()[1].text, "game data: \"pace\": using the built-in values");
}

}  // namespace
}  // namespace game
