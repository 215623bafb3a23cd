/*
 * Checks the tuning section that supplies the stat curves and weapon bonuses, first as it stands
 * in the game's own data and then in small files written for each case. A case changes one field
 * of a good section, writes it to a temporary folder, reads it back and compares the logged lines
 * with the expected ones. A bad key or entry is dropped and the rest kept, but a curve or list
 * that ends up empty or is no array makes the whole read return null.
 */
#include "game/combat/PlayerStatTuning.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/ShippedGameData.h"
#include "tests/support/TempDirectory.h"

namespace game {
namespace {

TEST(PlayerStatTuning, GameDataCurvesAddNothingWithoutBonus) {
  const auto tuning = testing::LoadShippedGameData<PlayerStatTuning>();
  ASSERT_NE(tuning, nullptr);
  for (const auto* curve :
       {&tuning->DamageCurve, &tuning->FireRateCurve, &tuning->BulletRangeCurve}) {
    EXPECT_EQ(curve->Evaluate(0.0f), 0.0f);
    // 2000 is the highest bonus sum the stats read a curve at, so the curve must still have grown
    // by there.
    EXPECT_GT(curve->Evaluate(2000.0f), curve->Evaluate(100.0f));
  }
  for (const auto* weapons :
       {&tuning->Weapon_DamageStats, &tuning->Weapon_FireRateStats, &tuning->Weapon_RangeStats}) {
    // Calling front() on an empty list is undefined, so the test has to stop here.
    ASSERT_FALSE(weapons->empty());
    EXPECT_EQ(weapons->front(), 0.0f);
  }
}

// A small good section: every curve and list holds two good keys or entries.
const char* const kGoodSection = R"({
    "DamageCurve": [{"time": 0, "value": 0}, {"time": 10, "value": 1}],
    "FireRateCurve": [{"time": 0, "value": 0}, {"time": 10, "value": 2}],
    "BulletRangeCurve": [{"time": 0, "value": 0}, {"time": 10, "value": 3}],
    "Weapon_DamageStats": [0, 5], "Weapon_FireRateStats": [0, 6], "Weapon_RangeStats": [0, 7]})";

// The good section, or the good section with one field replaced (left out for "null"), read
// from a file of its own.
class PlayerStatTuningFile : public ::testing::Test {
 protected:
  // The value is JSON text and is parsed before it replaces the field, so a text needs its own
  // quotes. With no arguments the good section is written unchanged.
  std::shared_ptr<PlayerStatTuning> Read(const char* field = nullptr, const char* value = "") {
    nlohmann::json section = nlohmann::json::parse(kGoodSection);
    if (field != nullptr) section[field] = nlohmann::json::parse(value);
    if (field != nullptr && section[field].is_null()) section.erase(field);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is read. Each call overwrites the previous file.
    std::ofstream(path) << nlohmann::json{{"playerStats", section}}.dump();
    return GameData::Read<PlayerStatTuning>({path, "game"});
  }
  // Takes lines of every level, so an unexpected warning breaks the comparison as much as an error
  // does.
  static std::vector<std::string> Lines(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : log.lines()) lines.push_back(line.text);
    return lines;
  }
  // The error lines of the places and problems given after "playerStats.".
  std::vector<std::string> Errors(const std::vector<std::string>& faults) const {
    std::vector<std::string> lines;
    for (const std::string& fault : faults)
      lines.push_back(path.string() + ": playerStats." + fault);
    return lines;
  }
  // What the stats see of the tuning: each curve's keys and shape, each list's bonuses.
  static std::string Shape(const PlayerStatTuning& tuning) {
    std::ostringstream shape;
    for (const auto* curve :
         {&tuning.DamageCurve, &tuning.FireRateCurve, &tuning.BulletRangeCurve}) {
      // The key count shows whether a bad key was dropped. The value at 5, midway between the good
      // keys at 0 and 10, shows whether the remaining shape is unchanged.
      shape << curve->keys().size() << " keys " << curve->Evaluate(5) << " " << curve->Evaluate(10)
            << "; ";
    }
    for (const auto* weapons :
         {&tuning.Weapon_DamageStats, &tuning.Weapon_FireRateStats, &tuning.Weapon_RangeStats}) {
      for (const float bonus : *weapons) shape << bonus << " ";
      shape << "; ";
    }
    return shape.str();
  }

  // Must stay declared before path, whose initializer uses it.
  engine::testing::TempDirectory folder;
  std::filesystem::path path = folder.path() / "game.json";
};

struct BadPartCase {
  const char* field;
  const char* value;                // null: the field is left out
  std::vector<std::string> errors;  // after "<file>: playerStats."
};

TEST_F(PlayerStatTuningFile, BadKeyOrEntryIsNamedAndLeftOutAndTheRestIsKept) {
  // Each value is the good one with a bad key or entry added, so leaving that out must give the
  // good shape again. Indexes count positions in the file, and one key with two faults gives two
  // errors in order.
  const std::vector<BadPartCase> cases = {
      {"DamageCurve",
       R"([{"time": 0, "value": 0}, {"time": "x", "value": 9}, {"time": 10, "value": 1}])",
       {"DamageCurve[1].time: expected a number"}},
      {"DamageCurve",
       R"([{"time": 0, "value": 0}, {"time": 5}, {"time": 10, "value": 1}])",
       {"DamageCurve[1].value: missing"}},
      {"FireRateCurve",
       R"([{"time": 0, "value": 0}, {"time": 10, "value": 2}, {"time": 4, "outTangent": "up"}])",
       {"FireRateCurve[2].value: missing", "FireRateCurve[2].outTangent: expected a number"}},
      {"BulletRangeCurve",
       R"([{"time": 0, "value": 0}, 7, {"time": 10, "value": 3}])",
       {"BulletRangeCurve[1]: expected a key with a time and a value"}},
      {"Weapon_RangeStats", "[0, 7, true]", {"Weapon_RangeStats[2]: expected a number"}},
  };
  engine::LogCapture goodLog;
  const auto good = Read();
  ASSERT_NE(good, nullptr);
  // The comparison means something only if the good section itself reads without a single line.
  ASSERT_TRUE(goodLog.lines().empty());
  for (const BadPartCase& c : cases) {
    SCOPED_TRACE(c.value);
    engine::LogCapture log;
    const auto tuning = Read(c.field, c.value);
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(Shape(*tuning), Shape(*good));
    EXPECT_EQ(Lines(log), Errors(c.errors));
  }
}

// The stats are not defined without every curve and the bonus of weapon level 0.
TEST_F(PlayerStatTuningFile, CurveOrListLeftWithNothingRefusesTheSection) {
  // Faults of single entries are named first, then the emptiness they cause. A field that is
  // absent or no array gives only the one error about its type.
  const std::vector<BadPartCase> cases = {
      {"DamageCurve", "[]", {"DamageCurve: needs a key at least"}},
      {"FireRateCurve",
       R"([{"time": "x", "value": 0}])",
       {"FireRateCurve[0].time: expected a number", "FireRateCurve: needs a key at least"}},
      {"BulletRangeCurve", "{}", {"BulletRangeCurve: expected an array"}},
      {"Weapon_RangeStats",
       "[]",
       {"Weapon_RangeStats: needs the bonus of weapon level 0 at least"}},
      {"Weapon_FireRateStats",
       "[true]",
       {"Weapon_FireRateStats[0]: expected a number",
        "Weapon_FireRateStats: needs the bonus of weapon level 0 at least"}},
      {"Weapon_DamageStats", "null", {"Weapon_DamageStats: expected an array"}},
  };
  for (const BadPartCase& c : cases) {
    SCOPED_TRACE(c.value);
    engine::LogCapture log;
    EXPECT_EQ(Read(c.field, c.value), nullptr);
    EXPECT_EQ(Lines(log), Errors(c.errors));
  }
}

}  // namespace
}  // namespace game
