#include "game/core/GameData.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/TempDirectory.h"

namespace game {
namespace {

using json = nlohmann::json;

// A section of the game data file as a subsystem would read it.
class Pace {
 public:
  static constexpr GameData::Section kSection = GameData::ObjectSection("pace");

  float speed = 0.0f;

  static Pace FromData(DataFileReader& reader, const json& section) {
    return {reader.Number(section, kSection.name, "speed", NumberRange::Positive()).value_or(0)};
  }
};

// A section that is a list.
class Stops {
 public:
  static constexpr GameData::Section kSection = GameData::ListSection("stops");

  std::size_t count = 0;

  static Stops FromData(DataFileReader&, const json& section) { return {section.size()}; }
};

class GameDataFile : public ::testing::Test {
 protected:
  GameDataFile() { engine::Resources::SetRoot(folder.path()); }
  ~GameDataFile() override { engine::Resources::SetRoot({}); }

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
  EXPECT_EQ(stops->count, 3u);
  EXPECT_TRUE(log.lines().empty());
}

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
}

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

}  // namespace
}  // namespace game
