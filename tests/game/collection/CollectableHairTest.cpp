/*
 * Plays hair machines that gain value from hits and give up their piece when collected. A piece
 * worth zero or more rides a belt to the nearest station ahead, where a waiting piece of the same
 * value replaces it; a piece below zero, or with no station ahead, sinks with its machine. The
 * tests drive this with HitFor, Interact and a run of frames, then read the machine's fields or
 * the station's places. The two allocation tests first run the scene past its start, so that only
 * the frames they count can fail them.
 */
#include "game/collection/CollectableHair.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/collection/CollectTrigger.h"
#include "game/collection/CollectableHairController.h"
#include "game/combat/PlayerStatManager.h"
#include "tests/game/collection/StationSceneTest.h"
#include "tests/support/AllocationCounter.h"

namespace game {
namespace {

class CollectableHairTest : public testing::StationSceneTest {
 protected:
  // A hit worth strength in all, the stats' bullet damage included.
  static void HitFor(CollectableHair& machine, float strength) {
    // Hit takes only the part beyond the bullet damage, which the machine adds itself: were that
    // damage 1, a hit worth 7 would pass 6.
    machine.Hit(strength - PlayerStatManager::Instance()->BulletDamage());
  }
  // Runs the frames of a press and counts the times the ram reached the bottom.
  static int PressesOver(CollectableHairTest& test, CollectableHair& machine, float seconds) {
    int presses = 0;
    float last = 0.0f;
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      test.RunFrames(1);
      const float weight = machine._permaMachine->GetBlendShapeWeight(0);
      // Only the frame in which the weight arrives at the bottom counts. A ram resting there for
      // several frames has last equal to weight, so it is still one press.
      if (weight == CollectableHair::kPressWeight && last < weight) ++presses;
      last = weight;
    }
    return presses;
  }
  // The piece the machine holds. Tests that outlive the piece keep a Ref to it instead of this
  // plain pointer.
  static engine::GameObject* Lock(const CollectableHair& machine) { return machine._hair.Get(); }
};

struct ValueCase {
  const char* name;
  float start;
  std::vector<float> thresholds;
  // Hair materials kept (0: the gorgon's five).
  std::size_t materials;
  // The strength of each hit in all.
  std::vector<float> hits;
  // From here on the row says what must hold after the last hit. The level counts the thresholds
  // reached and is also the index of the piece's material.
  float value;
  const char* label;
  bool red;
  int level;
  int presses;
  // Ignores a further hit.
  bool done;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in place of its
// raw bytes.
void PrintTo(const ValueCase& c, std::ostream* out) {
  *out << c.name;
}

class Value : public CollectableHairTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(Value, GrowsWithHitsUpToItsCapAndPressesOnceForTheThresholdsAHitPasses) {
  const ValueCase& c = GetParam();
  // Thresholds and materials are set before the machine is added, so they are in place when it
  // starts.
  manager->evolveDamages = c.thresholds;
  if (c.materials > 0) manager->hairMaterials.resize(c.materials);
  CollectableHair& machine = AddMachine({0.0f, 0.0f, 12.0f}, c.start);
  int presses = 0;
  for (const float hit : c.hits) {
    HitFor(machine, hit);
    // Half a second has to outlast a press, because a hit that lands during one changes nothing.
    // In the row that ends at 11 the extra hit below must count again.
    presses += PressesOver(*this, machine, 0.5f);
  }
  EXPECT_EQ(machine._currentHealth, c.value);
  EXPECT_EQ(machine._healthText->text(), c.label);
  EXPECT_EQ(machine._healthText->colour(),
            c.red ? CollectableHair::kBelowZeroColour : CollectableHair::kValueColour);
  EXPECT_EQ(machine._evolveLevel, c.level);
  EXPECT_EQ(presses, c.presses);
  EXPECT_EQ(Lock(machine)->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
            manager->hairMaterials[static_cast<std::size_t>(c.level)]);
  // One more hit tells whether the machine is finished: 11 grows to 12, but 21, past the last
  // threshold of 20, and 100, the cap, stay as they are.
  HitFor(machine, 1.0f);
  EXPECT_EQ(machine._currentHealth == c.value, c.done);
}

const std::vector<float> kThresholds = {5, 10, 20};

// Worked rows: 4 + 7 = 11 passes 5 and 10 in one hit, so the level is 2 after a single press. 4 +
// 17 = 21 passes all three and takes material 3, the last of the four kept. 95 + 10 would be 105
// but stops at 100; the threshold of 200 is not reached, so the level is 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, Value,
    ::testing::Values(
        ValueCase{"FromMinusThreeToZeroTurnsWhite",
                  -3,
                  kThresholds,
                  0,
                  {1, 1, 1},
                  0,
                  "0",
                  false,
                  0,
                  0,
                  false},
        ValueCase{"BelowZeroIsRed", -3, kThresholds, 0, {1, 1}, -1, "-1", true, 0, 0, false},
        ValueCase{
            "HalvesShowTheirDecimal", -3, kThresholds, 0, {1.5f}, -1.5f, "-1.5", true, 0, 0, false},
        ValueCase{"OneHitPassingTwoThresholdsPressesOnce",
                  4,
                  kThresholds,
                  0,
                  {7},
                  11,
                  "11",
                  false,
                  2,
                  1,
                  false},
        ValueCase{"PastTheLastThresholdTakesTheLastMaterial",
                  4,
                  kThresholds,
                  4,
                  {17},
                  21,
                  "21",
                  false,
                  3,
                  1,
                  true},
        ValueCase{"StopsAtAHundred", 95, {5, 10, 200}, 0, {10}, 100, "100", false, 2, 1, true}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

TEST_F(CollectableHairTest, HitsDuringThePressChangeNothing) {
  CollectableHair& machine = AddMachine({0.0f, 0.0f, 12.0f}, 4.0f);
  HitFor(machine, 7.0f);
  // The hit took the value from 4 to 11 and set off the press, which is still running here. The
  // next hit is therefore lost, not stored: the value stays 11 instead of 16, and after the press
  // a hit of 1 gives 12.
  RunSeconds(0.1f);
  HitFor(machine, 5.0f);
  EXPECT_EQ(machine._currentHealth, 11.0f);
  RunSeconds(CollectableHair::kPressSeconds * 2.0f);
  EXPECT_FALSE(machine._evolving);
  EXPECT_EQ(machine._permaMachine->GetBlendShapeWeight(0), 0.0f);
  HitFor(machine, 1.0f);
  EXPECT_EQ(machine._currentHealth, 12.0f);
}

TEST_F(CollectableHairTest, TouchedBelowZeroSinksWithItsPieceAndFillsNoPlace) {
  const PhaseController& station = AddStation(40.0f);
  CollectableHair& machine = AddMachine({0.0f, 0.0f, 12.0f}, -1.0f);
  machine.gameObject().GetComponentInChildren<CollectTrigger>()->Interact();
  // The collider and the label go within the call itself, before another frame runs.
  EXPECT_FALSE(machine.gameObject().GetComponent<engine::Collider>()->enabled());
  EXPECT_EQ(machine._healthText->text(), "");
  RunSeconds(CollectableHair::kSinkSeconds);
  EXPECT_EQ(machine.transform().position().y, CollectableHair::kSunkY);
  EXPECT_EQ(Lock(machine)->transform().parent(), &machine.transform());
  RunSeconds(5.0f);
  // An empty place has one child of its own and a settled piece makes it two, so one child after
  // this long a wait means that nothing arrived.
  EXPECT_EQ(Place(station, 0)->childCount(), 1);
}

TEST_F(CollectableHairTest, PieceRidesToTheNearestStationAheadAndWaitsThereWithItsValue) {
  // The station behind has the nearest belt, but its belt would carry the piece away from it.
  const PhaseController& behind = AddStation(-2.0f, 5, 10.0f);
  const PhaseController& ahead = AddStation(100.0f);
  const PhaseController& further = AddStation(200.0f);
  CollectableHair& machine = AddMachine({0.0f, 0.0f, 12.0f}, 5.0f);
  // The riding piece is destroyed when the waiting one replaces it. The Ref then reads as null,
  // which the test checks further down.
  const engine::Ref<engine::GameObject> lock = Lock(machine);
  machine.Interact();
  // Long enough to be on the belt, too short to arrive: the piece has no parent and sits at the
  // belt's x and height.
  RunSeconds(2.0f);
  ASSERT_TRUE(lock);
  EXPECT_EQ(lock->transform().parent(), nullptr) << "it does not sink with the machine";
  EXPECT_FLOAT_EQ(lock->transform().position().x, ahead.conveyor()->position().x);
  EXPECT_FLOAT_EQ(lock->transform().position().y, PhaseStationModel::kBeltTop);
  RunSeconds(8.0f);
  EXPECT_FALSE(lock) << "replaced by its waiting piece";
  const CatalogHair* waiting = Waiting(ahead, 0);
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(waiting->damage, 5.0f);
  EXPECT_EQ(Label(ahead, 0).text(), "5");
  EXPECT_EQ(Waiting(behind, 0), nullptr);
  EXPECT_EQ(Waiting(further, 0), nullptr);
  EXPECT_EQ(Waiting(ahead, 1), nullptr);
}

TEST_F(CollectableHairTest, MachineWithNoStationAheadIsWarnedAboutAndKeepsItsPiece) {
  AddStation(20.0f);
  engine::LogCapture log;
  CollectableHair& machine = AddMachine({1.0f, 0.0f, 50.0f}, 5.0f);
  // The warning comes as soon as the machine is added, before anyone collects it: at z 50 it
  // stands past the only station, at z 20.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"HairMachine\" at (1.0, 1.4, 50.0)"));
  AddMachine({1.0f, 0.0f, 10.0f}, 5.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "the one before the station is fine";
  machine.Interact();
  RunSeconds(CollectableHair::kSinkSeconds);
  // With nowhere to ride to, the piece stays the machine's child and goes below the ground with
  // it.
  EXPECT_EQ(Lock(machine)->transform().parent(), &machine.transform());
  EXPECT_LT(Lock(machine)->transform().position().y, 0.0f);
}

TEST_F(CollectableHairTest, PieceAtZeroFindingEveryPlaceTakenStaysAtTheTriggerPoint) {
  const PhaseController& station = AddStation(40.0f, 1);
  FillPlace(station, 0, 3.0f);
  // Zero is not below zero, so this piece leaves its machine, unlike the one worth -1.
  CollectableHair& machine = AddMachine({0.0f, 0.0f, 10.0f}, 0.0f);
  const engine::Ref<engine::GameObject> lock = Lock(machine);
  machine.Interact();
  RunSeconds(4.0f);
  ASSERT_TRUE(lock);
  const auto* piece = lock->GetComponent<CollectableHairController>();
  EXPECT_TRUE(piece->_collected);
  // It stops at or just past the trigger, since it moves in steps of a frame. The second position,
  // a second later, shows that it has really stopped.
  const glm::vec3 stopped = lock->transform().position();
  EXPECT_GE(stopped.z, station.trigger()->position().z);
  RunSeconds(1.0f);
  EXPECT_EQ(lock->transform().position(), stopped);
  EXPECT_EQ(lock->transform().parent(), nullptr);
  EXPECT_EQ(Waiting(station, 0)->damage, 3.0f);
}

TEST_F(CollectableHairTest, BeltsAndARidingPieceAllocateNothing) {
  AddStation(200.0f);
  CollectableHair& machine = AddMachine({0.0f, 0.0f, 10.0f}, 5.0f);
  machine.Interact();
  RunSeconds(1.5f);
  ASSERT_TRUE(Lock(machine)->GetComponent<CollectableHairController>()->_move);
  const std::uint64_t before = AllocationCounter::count();
  RunFrames(60);
  EXPECT_EQ(AllocationCounter::count(), before);
  // Still not collected, so the counted frames were all spent riding.
  EXPECT_FALSE(Lock(machine)->GetComponent<CollectableHairController>()->_collected);
}

TEST_F(CollectableHairTest, PieceSettlingInAPlaceAllocatesNothingOnceASettleHasBeenSeen) {
  const PhaseController& station = AddStation(60.0f);
  CollectableHair& first = AddMachine({0.0f, 0.0f, 10.0f}, 5.0f);
  CollectableHair& second = AddMachine({0.0f, 0.0f, 20.0f}, 7.5f);
  first.Interact();
  RunSeconds(5.0f);
  second.Interact();
  RunSeconds(1.0f);
  // Both pieces must be where the count needs them: the second still riding, the first already
  // settled. Then the counted five seconds hold the second piece's arrival, and whatever a first
  // settle allocates is already done.
  ASSERT_TRUE(Lock(second)->GetComponent<CollectableHairController>()->_move);
  ASSERT_NE(Waiting(station, 0), nullptr);
  // The label has shown that value before: the first layout of a text is the text's own.
  Label(station, 1).SetText("7.5");
  RunFrames(1);
  Label(station, 1).SetText("");
  const std::uint64_t before = AllocationCounter::count();
  RunSeconds(5.0f);
  EXPECT_EQ(AllocationCounter::count(), before);
  ASSERT_NE(Waiting(station, 1), nullptr);
  EXPECT_EQ(Waiting(station, 1)->damage, 7.5f);
  EXPECT_EQ(Place(station, 1)->childCount(), 2);
}

}  // namespace
}  // namespace game
