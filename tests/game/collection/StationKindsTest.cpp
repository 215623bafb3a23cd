/*
 * Checks that settings in a level file arrive in the hair machines and phase stations it places,
 * and that an entry with a setting out of range is reported and left out. One level holds each
 * kind once with settings and once without, so the defaults are pinned as well.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "engine/core/Scene.h"
#include "game/collection/CollectableHair.h"
#include "game/collection/CollectionKinds.h"
#include "game/collection/PhaseController.h"
#include "game/collection/PhaseStationModel.h"
#include "tests/game/core/LevelFileTest.h"

namespace game {
namespace {

// Stations and hair machines placed by level files.
class StationKindsTest : public testing::LevelFileTest {
 protected:
  // Registered before a test loads a level, since the entries name their kinds.
  StationKindsTest() { CollectionKinds::Register(); }
};

TEST_F(StationKindsTest, SettingsReachTheStationAndTheMachine) {
  const auto level = LoadText(Level(R"(
    {"kind": "HairMachine", "position": [2, 0, 80], "settings": {"value": 7.5}},
    {"kind": "HairMachine", "position": [-2, 0, 90]},
    {"kind": "PhaseStation", "position": [0, 0, 150],
     "settings": {"places": 8, "conveyorLength": 40, "side": "left", "conveyorSpeed": 3}},
    {"kind": "PhaseStation", "position": [0, 0, 300]})"));
  ASSERT_NE(level, nullptr);
  level->InitiliazeLevel();
  const auto machines = scene().FindObjectsOfType<CollectableHair>();
  ASSERT_EQ(machines.size(), 2u);
  // The setting called value ends up in _maxHealth; without it a machine starts at -3.
  EXPECT_EQ(machines[0]->_maxHealth, 7.5f);
  EXPECT_EQ(machines[1]->_maxHealth, -3.0f);
  const auto stations = scene().FindObjectsOfType<PhaseController>();
  ASSERT_EQ(stations.size(), 2u);
  const PhaseController& set = *stations[0];
  EXPECT_EQ(set.hairPlace()->childCount(), 8);
  EXPECT_EQ(set._conveyorSpeed, 3.0f);
  // The belt's origin lies half its length before the trigger: 40 / 2 = 20. The side "left" turns
  // x negative.
  EXPECT_EQ(set.conveyor()->position(),
            glm::vec3(-PhaseStationModel::kBeltX, PhaseStationModel::kBeltTop,
                      set.trigger()->position().z - 20.0f));
  // The defaults are five places, a speed of 1.5, the belt on the right and a length of 60, hence
  // the distance of 30.
  const PhaseController& plain = *stations[1];
  EXPECT_EQ(plain.hairPlace()->childCount(), 5);
  EXPECT_EQ(plain._conveyorSpeed, 1.5f);
  EXPECT_EQ(plain.conveyor()->position().x, PhaseStationModel::kBeltX);
  EXPECT_EQ(plain.trigger()->position().z - plain.conveyor()->position().z, 30.0f);
}

TEST_F(StationKindsTest, SettingsOutOfRangeLeaveTheObjectOut) {
  struct BadSetting {
    std::string entry;
    std::string problem;
    const char* name;
  };
  // Most values lie just past a limit, such as 0 and 13 places for 1 to 12. A length of 0 is
  // refused, while a speed of 0 is within its range.
  const std::vector<BadSetting> cases = {
      {R"("kind": "PhaseStation", "settings": {"places": 0})",
       "places: expected a whole number from 1 to 12", "PhaseStation"},
      {R"("kind": "PhaseStation", "settings": {"places": 13})",
       "places: expected a whole number from 1 to 12", "PhaseStation"},
      {R"("kind": "PhaseStation", "settings": {"conveyorLength": 0})",
       "conveyorLength: expected a number above 0 and at most 500", "PhaseStation"},
      {R"("kind": "PhaseStation", "settings": {"conveyorSpeed": -1})",
       "conveyorSpeed: expected a number from 0 to 20", "PhaseStation"},
      {R"("kind": "PhaseStation", "settings": {"side": "middle"})",
       R"(side: expected one of "left", "right")", "PhaseStation"},
      {R"("kind": "HairMachine", "settings": {"value": -101})",
       "value: expected a number from -100 to 100", "HairMachine"},
      {R"("kind": "HairMachine", "settings": {"value": 100.5})",
       "value: expected a number from -100 to 100", "HairMachine"},
  };
  for (const BadSetting& c : cases) {
    SCOPED_TRACE(c.entry);
    CheckLeftOut(c.entry, c.problem, {c.name});
  }
}

}  // namespace
}  // namespace game
