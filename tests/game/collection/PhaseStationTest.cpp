/*
 * Checks the station that stops the runner and hands waiting pieces to her strands. Entering the
 * trigger slows her down; the controller then gives out the pieces step by step and lets her run
 * again. The parameterised test measures that stop in frames and compares strands, places and
 * sounds with the case. The others cover repeated entry, bullets, a missing player and the belt's
 * material.
 */
#include "game/collection/PhaseController.h"

#include <cstddef>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioBackend.h"
#include "game/collection/CatalogHair.h"
#include "game/collection/PhaseTrigger.h"
#include "game/combat/IDamageable.h"
#include "tests/game/collection/StationSceneTest.h"

namespace game {
namespace {

// Stands in a place where a piece would be, without being one.
constexpr float kDressing = std::numeric_limits<float>::quiet_NaN();

class PhaseStationTest : public testing::StationSceneTest {
 protected:
  PhaseStationTest() : station(AddStation(20.0f)) {}

  // Damages go to the strands in hierarchy order, and strands beyond the list are switched off.
  // The strands are collected before the loop, as Strands() leaves out those that are switched
  // off.
  void SetStrands(const std::vector<float>& damages) {
    const std::vector<HairBehaviour*> strands = Strands();
    for (std::size_t i = 0; i < strands.size(); ++i) {
      if (i < damages.size()) {
        strands[i]->_damage = damages[i];
      } else {
        strands[i]->gameObject().SetActive(false);
      }
    }
  }
  // Pieces in the first places; kDressing puts a plain object there instead.
  void FillPlaces(const std::vector<float>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      // Only NaN differs from itself, so this comparison picks out kDressing.
      if (pieces[i] == pieces[i]) {
        FillPlace(station, static_cast<int>(i), pieces[i]);
      } else {
        // Becomes the second child of the place, where Waiting() looks for a piece, but carries no
        // CatalogHair.
        scene().CreateGameObject("Dressing", Place(station, static_cast<int>(i)));
      }
    }
  }
  // Seconds from the runner's entry until she runs at full speed again (or 10 s).
  float StopSeconds() {
    TriggerOf(station).Interact();
    int frames = 0;
    // The frame limit ends the loop if the run is never released; the 10 s returned then fail the
    // comparison with the expected time.
    while (Stopped() && frames < 600) {
      RunFrames(1);
      ++frames;
    }
    return static_cast<float>(frames) / 60.0f;
  }
  int GateSounds() const {
    int count = 0;
    for (const auto& play : audio->CallsOf(engine::AudioCall::Kind::Play)) {
      if (play.clip->name() == "GatePass") ++count;
    }
    return count;
  }

  PhaseController& station;
};

struct HandOutCase {
  const char* name;
  // Damage of each active strand in hierarchy order (the others are switched off).
  std::vector<float> strands;
  std::vector<float> pieces;
  std::vector<float> strandsAfter;
  // Damage of the pieces still waiting, place by place (0: none).
  std::vector<float> left;
  // The stop itself takes 1.5 s, and a piece handed out adds 0.5 s: 2.5 s for two. Pieces that
  // stay add no time.
  float stopSeconds;
  int gateSounds;
};

// GoogleTest finds this function by its argument type and prints the case name instead of raw
// bytes.
void PrintTo(const HandOutCase& c, std::ostream* out) {
  *out << c.name;
}

class HandOut : public PhaseStationTest, public ::testing::WithParamInterface<HandOutCase> {};

// With strands 1, 2, 4 and pieces 3, 5, the 3 replaces the 1. That makes 2 the weakest, so the 5
// goes there and the strands end as 3, 5, 4.
TEST_P(HandOut, GivesEachPieceToTheWeakestStrandWeakerThanItThenReleasesTheRun) {
  const HandOutCase& c = GetParam();
  SetStrands(c.strands);
  FillPlaces(c.pieces);
  EXPECT_NEAR(StopSeconds(), c.stopSeconds, 4.0f / 60.0f);
  std::vector<float> strandsAfter;
  for (const HairBehaviour* strand : Strands()) strandsAfter.push_back(strand->damage());
  EXPECT_EQ(strandsAfter, c.strandsAfter);
  for (std::size_t i = 0; i < c.left.size(); ++i) {
    const CatalogHair* waiting = Waiting(station, static_cast<int>(i));
    EXPECT_EQ(waiting != nullptr ? waiting->damage : 0.0f, c.left[i]) << "place " << i;
    EXPECT_EQ(Label(station, static_cast<int>(i)).text().empty(), c.left[i] == 0.0f)
        << "an emptied place names no piece";
  }
  EXPECT_EQ(GateSounds(), c.gateSounds);
}

constexpr float kHuge = 2.0e7f;

INSTANTIATE_TEST_SUITE_P(
    Cases, HandOut,
    ::testing::Values(
        HandOutCase{"OneByOneToTheWeakestAtEachStep",
                    {1, 2, 4, 9, 9},
                    {3, 5},
                    {3, 5, 4, 9, 9},
                    {0, 0},
                    2.5f,
                    2},
        HandOutCase{"TieGoesToTheFirstStrand", {2, 2, 9, 9, 9}, {3}, {3, 2, 9, 9, 9}, {0}, 2.0f, 1},
        HandOutCase{"EqualPieceStays", {3, 4, 9, 9, 9}, {3, 1}, {3, 4, 9, 9, 9}, {3, 1}, 1.5f, 0},
        HandOutCase{"EmptyCatalogue", {1, 1, 1, 1, 1}, {}, {1, 1, 1, 1, 1}, {}, 1.5f, 0},
        HandOutCase{"StrandsAboveTenMillion",
                    {kHuge, kHuge, kHuge, kHuge, kHuge},
                    {kHuge * 2},
                    {kHuge * 2, kHuge, kHuge, kHuge, kHuge},
                    {0},
                    2.0f,
                    1},
        HandOutCase{"NoActiveStrand", {}, {5}, {}, {5}, 1.5f, 0},
        HandOutCase{"PlaceHoldingSomethingElseIsPassedOver",
                    {1, 9, 9, 9, 9},
                    {kDressing, 5},
                    {5, 9, 9, 9, 9},
                    {0, 0},
                    2.0f,
                    1}),
    [](const ::testing::TestParamInfo<HandOutCase>& info) { return info.param.name; });

TEST_F(PhaseStationTest, StartsOnceAndBulletsEndOnItWithoutEffect) {
  PhaseTrigger& trigger = TriggerOf(station);
  ASSERT_NE(trigger.gameObject().GetComponent<IDamageable>(), nullptr) << "bullets end on it";
  trigger.Hit(5.0f);
  RunSeconds(2.0f);
  EXPECT_TRUE(trigger._collider->enabled());
  EXPECT_FALSE(Stopped());

  trigger.Interact();
  EXPECT_FALSE(trigger._collider->enabled());
  EXPECT_TRUE(Stopped());
  // A speed still below the run speed serves as a marker: entering the phase again would overwrite
  // it, and no frame runs in between.
  player->currentSpeed = 5.0f;
  trigger.Interact();
  EXPECT_EQ(player->currentSpeed, 5.0f) << "a second entry does not enter the phase again";
}

TEST_F(PhaseStationTest, StepWithoutAPlayerStillReleasesTheRun) {
  TriggerOf(station).Interact();
  RunSeconds(0.9f);
  PlayerController* runner = manager->player;
  // The player is missing from about 0.9 to 1.1 s after the entry and is back before the release,
  // due at 1.5 s when no piece is handed out.
  manager->player = nullptr;
  RunSeconds(0.2f);
  manager->player = runner;
  RunSeconds(0.5f);
  EXPECT_FALSE(Stopped());
}

TEST_F(PhaseStationTest, BeltTextureRunsOnItsOwnMaterialAlone) {
  // Built from the same look, so a material shared between stations would show up here.
  PhaseController& other = AddStation(200.0f);
  const glm::vec2 before = station._conveyorRenderer->material()->offset;
  RunSeconds(0.5f);
  const glm::vec2 after = station._conveyorRenderer->material()->offset;
  EXPECT_EQ(after.x, before.x);
  EXPECT_LT(after.y, before.y) << "the stripes run along v";
  EXPECT_NE(station._conveyorRenderer->material(), other._conveyorRenderer->material());
  EXPECT_EQ(stationLook.beltMaterial->offset, glm::vec2(0.0f)) << "the shared look stays put";
}

}  // namespace
}  // namespace game
