/*
 * Drives the static DPManager readers with chosen PlayerPrefs contents and checks the number each
 * one hands back. A reader looks up its preference first, then falls back on a DPManager placed in
 * the scene, and without one on the built-in default. Values outside a parameter's range are
 * replaced and reported through the log, so the later tests capture the log around the reads.
 * Preferences are shared static state, which is why tests that go through several situations clear
 * them in between.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/DPManager.h"
#include "tests/game/core/GameSceneTest.h"
#include "tests/support/AllocationCounter.h"

namespace game {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

// NaN fails every ordered comparison, so a range check written as "reject if below or above" would
// let it through; the table below has it for both kinds of range.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class DesignParameters : public testing::GameSceneTest {};

TEST_F(DesignParameters, EmptyStoreGivesTheDefaults) {
  EXPECT_EQ(DPManager::ReadBaseDamage(), 1.0f);
  EXPECT_EQ(DPManager::ReadBaseFireRate(), 1.0f);
  EXPECT_EQ(DPManager::ReadBaseRange(), 0.75f);
  EXPECT_EQ(DPManager::ReadLockedGateMultiplier(), 1.0f);
  EXPECT_EQ(DPManager::ReadGateEarnMultiplier(), 2.5f);
  EXPECT_EQ(DPManager::ReadGateMaxEarn(), 200.0f);
  EXPECT_EQ(DPManager::ReadFinishWallDistance(), 10.0f);
  EXPECT_EQ(DPManager::ReadLevels(), DPManager::kLevels);
  EXPECT_EQ(DPManager::ReadLevelEndWallHealths(),
            "1,4,16,37,86,197,341,703,1560,2460,4381,6241,7800,9599,16860,52652");
  EXPECT_EQ(DPManager::ReadShowAds(), 1);
}

// Nothing is cached between reads: each new value shows at the next call, and clearing the store
// brings the defaults back without reloading anything.
TEST_F(DesignParameters, KeysAreReadAtEveryUse) {
  PlayerPrefs::SetFloat("GateMultiplier", 5.0f);
  EXPECT_EQ(DPManager::ReadGateEarnMultiplier(), 5.0f);
  // Decoys under the fields' names carry 7, so a reader that used the wrong key would give 7
  // instead of the 5 and 3 expected below.
  PlayerPrefs::SetFloat("GateEarnMultiplier", 7.0f);
  PlayerPrefs::SetFloat("BaseFireRate", 7.0f);
  PlayerPrefs::SetFloat("BaseRate", 3.0f);
  EXPECT_EQ(DPManager::ReadGateEarnMultiplier(), 5.0f) << "the field's name is not its key";
  EXPECT_EQ(DPManager::ReadBaseFireRate(), 3.0f);
  PlayerPrefs::SetInt("ShowAds", 0);
  EXPECT_EQ(DPManager::ReadShowAds(), 0);

  PlayerPrefs::DeleteAll();
  EXPECT_EQ(DPManager::ReadGateEarnMultiplier(), 2.5f);
  EXPECT_EQ(DPManager::ReadShowAds(), 1);
}

// Order of precedence: a good key (4) beats the placed component's field (3), and the field beats
// the built-in default (1). A refused key falls back to the field's 3, not to the built-in 1.
TEST_F(DesignParameters, ManagerPlacedInTheSceneGivesItsFallbacks) {
  auto& placed = scene().CreateGameObject("Tuning").AddComponent<DPManager>();
  placed.BaseDamage = 3.0f;
  EXPECT_EQ(DPManager::ReadBaseDamage(), 3.0f);
  PlayerPrefs::SetFloat("BaseDamage", 4.0f);
  EXPECT_EQ(DPManager::ReadBaseDamage(), 4.0f);
  PlayerPrefs::SetFloat("BaseDamage", -4.0f);
  EXPECT_EQ(DPManager::ReadBaseDamage(), 3.0f) << "a bad key reads as absent";
}

// One preference value, the reader that should meet it, and what that reader must return and log.
struct BadValueCase {
  float (*read)();
  const char* key;
  float value;
  float expected;
  // The whole warning line; empty when the value is good and none is expected.
  std::string warning;
};

// Two kinds of range are covered. A base value must be above 0, and anything refused gives the
// default: 1e30 for BaseRate reads as 1. A factor may be 0, and a finite value out of range moves
// to the nearer end, so -50 reads as 0 and 1e30 as 1e9; NaN and infinity have no usable nearer end
// and give the default, as -inf does with 2.5.
TEST_F(DesignParameters, BadValuesPlayAndTheWarningNamesKeyValueAndWhatIsUsed) {
  // These are the middles of the warning: the range in words, then the value used is appended. A
  // change to the wording or number format in DPManager must be made here too, as whole lines are
  // compared.
  const std::string base = ", expected a number above 0 and at most 1000000000; using ";
  const std::string factor = ", expected a number from 0 to 1000000000; using ";
  const std::vector<BadValueCase> cases = {
      {DPManager::ReadBaseFireRate, "BaseRate", 0.0f, 1.0f,
       "DPManager: preference \"BaseRate\" is 0" + base + "1"},
      {DPManager::ReadBaseFireRate, "BaseRate", -1.0f, 1.0f,
       "DPManager: preference \"BaseRate\" is -1" + base + "1"},
      {DPManager::ReadBaseFireRate, "BaseRate", kNaN, 1.0f,
       "DPManager: preference \"BaseRate\" is nan" + base + "1"},
      {DPManager::ReadBaseFireRate, "BaseRate", 1e30f, 1.0f,
       "DPManager: preference \"BaseRate\" is 1e+30" + base + "1"},
      {DPManager::ReadBaseDamage, "BaseDamage", -0.0f, 1.0f,
       "DPManager: preference \"BaseDamage\" is -0" + base + "1"},
      {DPManager::ReadBaseRange, "BaseRange", kInfinity, 0.75f,
       "DPManager: preference \"BaseRange\" is inf" + base + "0.75"},
      {DPManager::ReadFinishWallDistance, "FinishWallDistance", -10.0f, 10.0f,
       "DPManager: preference \"FinishWallDistance\" is -10" + base + "10"},
      {DPManager::ReadGateMaxEarn, "GateMaxEarn", -50.0f, 0.0f,
       "DPManager: preference \"GateMaxEarn\" is -50" + factor + "0"},
      {DPManager::ReadGateMaxEarn, "GateMaxEarn", 1e30f, 1e9f,
       "DPManager: preference \"GateMaxEarn\" is 1e+30" + factor + "1000000000"},
      {DPManager::ReadGateEarnMultiplier, "GateMultiplier", -2.0f, 0.0f,
       "DPManager: preference \"GateMultiplier\" is -2" + factor + "0"},
      {DPManager::ReadGateEarnMultiplier, "GateMultiplier", kNaN, 2.5f,
       "DPManager: preference \"GateMultiplier\" is nan" + factor + "2.5"},
      {DPManager::ReadGateEarnMultiplier, "GateMultiplier", -kInfinity, 2.5f,
       "DPManager: preference \"GateMultiplier\" is -inf" + factor + "2.5"},
      {DPManager::ReadLockedGateMultiplier, "LockedGateMultiplier", -1.0f, 0.0f,
       "DPManager: preference \"LockedGateMultiplier\" is -1" + factor + "0"},
      // The edges of what may be: no warning.
      {DPManager::ReadBaseFireRate, "BaseRate", 1e-6f, 1e-6f, ""},
      {DPManager::ReadBaseDamage, "BaseDamage", 1e9f, 1e9f, ""},
      {DPManager::ReadGateEarnMultiplier, "GateMultiplier", 0.0f, 0.0f, ""},
      {DPManager::ReadGateMaxEarn, "GateMaxEarn", 0.0f, 0.0f, ""},
  };
  for (const BadValueCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
    // Clears the key left by the previous case, so each case has a single preference in the store.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetFloat(c.key, c.value);
    // Capture has to start before the read, since the warning comes from reading the value and not
    // from storing it.
    LogCapture capture;
    EXPECT_EQ(c.read(), c.expected);
    if (c.warning.empty()) {
      EXPECT_TRUE(capture.lines().empty());
    } else {
      // An assertion rather than an expectation, because the next two lines index the first entry.
      ASSERT_EQ(capture.lines().size(), 1u);
      EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
      EXPECT_EQ(capture.lines()[0].text, c.warning);
    }
  }
}

// The stat readers run at every shot: a bad key must not flood the log nor allocate per read.
TEST_F(DesignParameters, BadValueIsReportedOnceUntilItChanges) {
  PlayerPrefs::SetFloat("BaseRate", -1.0f);
  LogCapture capture;
  EXPECT_EQ(DPManager::ReadBaseFireRate(), 1.0f);
  // Counting starts after the first read, which logs the warning and may allocate for it. The
  // thousand repeats must then add nothing, and that includes the passing EXPECT_EQ around each of
  // them.
  const std::uint64_t before = AllocationCounter::count();
  for (int read = 0; read < 1000; ++read) EXPECT_EQ(DPManager::ReadBaseFireRate(), 1.0f);
  EXPECT_EQ(AllocationCounter::count() - before, 0u);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1);

  // NaN is the hard case for "once until it changes": it is unequal to itself, so remembering the
  // last reported value and comparing with == would warn at both reads.
  PlayerPrefs::SetFloat("BaseDamage", kNaN);  // another key is reported on its own
  DPManager::ReadBaseDamage();
  DPManager::ReadBaseDamage();
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
  // The total goes from 2 to 3 although BaseRate was reported before, since -2 differs from the
  // reported -1; the second read of -2 adds nothing.
  PlayerPrefs::SetFloat("BaseRate", -2.0f);  // so is another bad value of the same key
  DPManager::ReadBaseFireRate();
  DPManager::ReadBaseFireRate();
  EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"BaseRate\" is -2"));
}

// Tools write a whole number as an int; it still tunes the game, and is checked like a float.
TEST_F(DesignParameters, FloatKeyStoredAsAnIntReadsAsItsNumber) {
  PlayerPrefs::SetInt("BaseRate", 2);
  EXPECT_EQ(DPManager::ReadBaseFireRate(), 2.0f);
  // The integer takes the same path as a float: -50 lies below the factor range, so it reads as 0
  // and is named in the warning.
  PlayerPrefs::SetInt("GateMaxEarn", -50);
  LogCapture capture;
  EXPECT_EQ(DPManager::ReadGateMaxEarn(), 0.0f);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"GateMaxEarn\" is -50"));
}

}  // namespace
}  // namespace game
