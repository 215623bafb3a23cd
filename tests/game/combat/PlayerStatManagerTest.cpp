/*
 * Checks how damage, fire rate and range are put together: a base, plus a curve read at the
 * bounded sum of the upgrade, gate and weapon bonuses. The fixture uses curves that return their
 * input, so an expected stat can be worked out by plain addition. Bases and gate tuning come from
 * preferences, which outlive a single read, so the tables clear them between cases. Bad values are
 * followed both into the resulting stat and into the warnings logged.
 */
#include "game/combat/PlayerStatManager.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "game/core/DPManager.h"
#include "game/economy/EX_IncrementalManager.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A curve that gives back its input on 0..3000, so a stat reads base + bonus sum.
engine::AnimationCurve Identity() {
  // Tangents of 1 equal the slope between the two keys, which makes the curve a straight line. It
  // runs on past 2000, so a bonus sum that was not stopped there would show in the stat.
  return engine::AnimationCurve({{0, 0, 1, 1}, {3000, 3000, 1, 1}});
}

class PlayerStatManagerTest : public testing::GameTest {
 protected:
  PlayerStatManagerTest() {
    shop = &scene().CreateGameObject("Shop").AddComponent<EX_IncrementalManager>();
    for (const char* id : {"Damage", "FireRate", "Range"}) {
      Incremental record;
      record.ID = id;
      // Each upgrade level is worth 10, so level 2 adds 20.
      record.IncreaseAmount = 10.0f;
      shop->IncrementalList.push_back(record);
    }
    stats = &scene().CreateGameObject("Stats").AddComponent<PlayerStatManager>();
    stats->DamageCurve = stats->FireRateCurve = stats->BulletRangeCurve = Identity();
    // One entry of 0 per list: the weapon adds nothing unless a test replaces the list.
    stats->Weapon_DamageStats = stats->Weapon_FireRateStats = stats->Weapon_RangeStats = {0.0f};
  }

  EX_IncrementalManager* shop;
  PlayerStatManager* stats;
};

TEST_F(PlayerStatManagerTest, DesignDefaultsGiveTheBases) {
  EXPECT_FLOAT_EQ(stats->BulletDamage(), 1.0f);
  EXPECT_FLOAT_EQ(stats->BulletRate(), 1.0f);
  EXPECT_FLOAT_EQ(stats->BulletRange(), 0.75f);
}

TEST_F(PlayerStatManagerTest, CurveBelowZeroLeavesTheStatAtItsBase) {
  stats->DamageCurve = engine::AnimationCurve({{0, -5, 0, 0}});
  // PlayerDamage is the plain sum, 1 - 5 = -4, while BulletDamage does not fall below the base of
  // 1.
  EXPECT_FLOAT_EQ(stats->PlayerDamage(), -4.0f);
  EXPECT_FLOAT_EQ(stats->BulletDamage(), 1.0f);
}

struct BadBaseCase {
  const char* key;
  float value;
  float damage, rate, range;  // the three stats with no bonus
  // True where the value is refused and the default plays, false where it is accepted and only the
  // finished rate is bounded.
  bool warned;
};

// Callers turn the rate into seconds between shots: it stays a sane, finite interval.
TEST_F(PlayerStatManagerTest, BadBasesPlayAsTheDesignDefaultAndTheRateStaysBounded) {
  // Zero, negative, NaN and 1e30 are refused as a base. 1e6 and 1e-30 are accepted without a
  // warning, and the rate then ends at its highest or lowest bound.
  const std::vector<BadBaseCase> cases = {
      {"BaseRate", 0.0f, 1, 1, 0.75f, true},
      {"BaseRate", -1.0f, 1, 1, 0.75f, true},
      {"BaseRate", kNaN, 1, 1, 0.75f, true},
      {"BaseRate", 1e30f, 1, 1, 0.75f, true},
      {"BaseRate", 1e6f, 1, PlayerStatManager::kMaxFireRate, 0.75f, false},
      {"BaseRate", 1e-30f, 1, PlayerStatManager::kMinFireRate, 0.75f, false},
      {"BaseDamage", 0.0f, 1, 1, 0.75f, true},
      {"BaseDamage", -kInfinity, 1, 1, 0.75f, true},
      {"BaseDamage", 1e30f, 1, 1, 0.75f, true},
      {"BaseRange", kNaN, 1, 1, 0.75f, true},
      {"BaseRange", -1.0f, 1, 1, 0.75f, true},
  };
  for (const BadBaseCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
    // Clears the key of the previous case, which would otherwise spoil another stat and add a
    // second warning.
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetFloat(c.key, c.value);
    engine::LogCapture capture;
    EXPECT_FLOAT_EQ(stats->BulletDamage(), c.damage);
    EXPECT_FLOAT_EQ(stats->BulletRate(), c.rate);
    EXPECT_FLOAT_EQ(stats->BulletRange(), c.range);
    // One warning for three reads: the two stats whose base is good must stay silent.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.warned ? 1 : 0);
    EXPECT_EQ(capture.Contains(engine::LogLevel::Warning, "\"" + std::string(c.key) + "\""),
              c.warned);
  }
}

TEST_F(PlayerStatManagerTest, RateStaysWithinItsBoundsWhateverFeedsIt) {
  auto& tuning = scene().CreateGameObject("Tuning").AddComponent<DPManager>();
  stats->GateFireRateValue = 2000.0f;  // the curve's extra alone reaches past the ceiling
  // At a gate of 2000 the curve gives 1e6, and at 0 it gives 0, so the reads after the gate is
  // cleared see the base alone.
  stats->FireRateCurve = engine::AnimationCurve({{0, 0, 0, 0}, {2000, 1e6f, 0, 0}});
  EXPECT_EQ(stats->BulletRate(), PlayerStatManager::kMaxFireRate);
  stats->GateFireRateValue = 0.0f;
  // Scene values are the game's own and not checked, yet the rate still bounds them.
  tuning.BaseFireRate = kNaN;
  // NaN compares false with both bounds and would slip through a plain clamp; it has to come out
  // as the lowest rate.
  EXPECT_EQ(stats->BulletRate(), PlayerStatManager::kMinFireRate);
  tuning.BaseFireRate = kInfinity;
  EXPECT_EQ(stats->BulletRate(), PlayerStatManager::kMaxFireRate);
}

struct BonusCase {
  const char* name;
  int upgradeLevel;
  float gate;
  std::vector<float> weapons;
  int weaponLevel;
  float expectedDamage;
};

TEST_F(PlayerStatManagerTest, BonusesAreBoundedBeforeTheCurveIsRead) {
  // The upgrade has a limit of its own before the sum has one: level 200 gives 2000, cut to 1500.
  // Level 150 gives 1500, and with a gate of 1000 the sum of 2500 is cut to 2000.
  const std::vector<BonusCase> cases = {
      {"upgrade, gate and weapon add up", 2, 5, {0, 7}, 1, 1 + 20 + 5 + 7},
      {"upgrade bonus stops at 1500", 200, 0, {0}, 0, 1 + 1500},
      {"bonus sum stops at 2000", 150, 1000, {0}, 0, 1 + 2000},
      {"negative sum reads the curve at 0", 0, 0, {-50}, 0, 1},
      {"weapon level past the list reads its last entry", 0, 0, {0, 7}, 9, 1 + 7},
      {"negative weapon level reads the first entry", 0, 0, {3, 7}, -2, 1 + 3},
      {"no weapon entries give no bonus", 0, 0, {}, 0, 1},
  };
  for (const BonusCase& c : cases) {
    // The record must exist, as the pointer is used unchecked; the list is therefore emptied only
    // after the loop.
    shop->FindIncremental("Damage")->level = c.upgradeLevel;
    stats->GateDamageValue = c.gate;
    stats->Weapon_DamageStats = c.weapons;
    engine::PlayerPrefs::SetInt("WeaponLevel", c.weaponLevel);
    EXPECT_FLOAT_EQ(stats->BulletDamage(), c.expectedDamage) << c.name;
  }
  shop->IncrementalList.clear();
  EXPECT_FLOAT_EQ(stats->DamageIncValue(), 0.0f) << "no upgrade record";
}

struct GateCase {
  const char* statId;
  float value;
  float damage, fireRate, range;  // the gate fields after the call
};

TEST_F(PlayerStatManagerTest, GateValueIsScaledAndCappedIntoItsStat) {
  // With no preferences set, a gate is multiplied by 2.5 and held between 0 and 200: 10 gives 25,
  // 100 gives 250 and is cut to 200, -4 gives -10 and is raised to 0. Ids are case-sensitive, and
  // an unknown one changes no stat.
  const std::vector<GateCase> cases = {
      {"Damage", 10, 25, 0, 0}, {"Damage", 100, 200, 0, 0}, {"Range", -4, 0, 0, 0},
      {"Double", 10, 0, 0, 0},  {"FireRate", 2, 0, 5, 0},   {"damage", 10, 0, 0, 0},
  };
  for (const GateCase& c : cases) {
    // Gates add to what a field already holds, so each case starts again from 0.
    stats->GateDamageValue = stats->GateFireRateValue = stats->GateRangeValue = 0.0f;
    stats->SetGateValue(c.statId, c.value);
    const std::string name = std::string(c.statId) + " " + std::to_string(c.value);
    EXPECT_FLOAT_EQ(stats->GateDamageValue, c.damage) << name;
    EXPECT_FLOAT_EQ(stats->GateFireRateValue, c.fireRate) << name;
    EXPECT_FLOAT_EQ(stats->GateRangeValue, c.range) << name;
  }
}

struct BadGateCase {
  const char* key;  // a preference set to value, or null
  float value;
  float gate;           // given to SetGateValue("Damage", gate)
  float damage;         // GateDamageValue after the call
  const char* warning;  // a text the one warning holds, or null for none
};

TEST_F(PlayerStatManagerTest, BadGateTuningNeverLowersAStatNorSpoilsLaterGates) {
  // A negative cap or multiplier counts as 0, so -2 times a gate of -10 gives 0 and not 20. NaN
  // and infinity fall back to the defaults of 2.5 and 200. A multiplier of 1e30 is warned about
  // yet still earns the cap, while a gate of 1e30 reaches the cap silently.
  const std::vector<BadGateCase> cases = {
      {"GateMaxEarn", -50, 10, 0, "\"GateMaxEarn\" is -50"},
      {"GateMaxEarn", kNaN, 100, 200, "\"GateMaxEarn\" is nan"},
      {"GateMultiplier", -2, -10, 0, "\"GateMultiplier\" is -2"},
      {"GateMultiplier", -0.5f, 10, 0, "\"GateMultiplier\" is -0.5"},
      {"GateMultiplier", kNaN, 10, 25, "\"GateMultiplier\" is nan"},
      {"GateMultiplier", kInfinity, 10, 25, "\"GateMultiplier\" is inf"},
      {"GateMultiplier", 1e30f, 10, 200, "\"GateMultiplier\" is 1e+30"},
      {nullptr, 0, kNaN, 0, "ignored a \"Damage\" gate of value nan"},
      {nullptr, 0, -kInfinity, 0, "ignored a \"Damage\" gate of value -inf"},
      {nullptr, 0, 1e30f, 200, nullptr},
  };
  for (const BadGateCase& c : cases) {
    SCOPED_TRACE(std::string(c.key ? c.key : "gate") + " " + std::to_string(c.value) + ", gate " +
                 std::to_string(c.gate));
    engine::PlayerPrefs::DeleteAll();
    if (c.key) engine::PlayerPrefs::SetFloat(c.key, c.value);
    stats->GateDamageValue = 0.0f;
    engine::LogCapture capture;
    stats->SetGateValue("Damage", c.gate);
    EXPECT_FLOAT_EQ(stats->GateDamageValue, c.damage);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.warning ? 1 : 0);
    if (c.warning) {
      EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, c.warning));
    }
    // The later gate runs on default tuning, whatever the case had set.
    engine::PlayerPrefs::DeleteAll();
    stats->SetGateValue("Damage", 4);  // a later good gate still counts
    // 4 times 2.5 adds 10, even on top of 200: the cap holds for one gate and not for the total. A
    // NaN kept from the bad gate would fail here.
    EXPECT_FLOAT_EQ(stats->GateDamageValue, c.damage + 10);
  }
}

TEST_F(PlayerStatManagerTest, PreferencesOverrideTheDesignParametersAtTheNextRead) {
  engine::PlayerPrefs::SetFloat("BaseRate", 3.0f);
  EXPECT_FLOAT_EQ(stats->BulletRate(), 3.0f);
  // If this key were read, the gate of 10 would give 90 instead of 50.
  engine::PlayerPrefs::SetFloat("GateEarnMultiplier", 9.0f);  // not a key the game reads
  engine::PlayerPrefs::SetFloat("GateMultiplier", 5.0f);
  stats->SetGateValue("Range", 10);
  EXPECT_FLOAT_EQ(stats->GateRangeValue, 50.0f);
  EXPECT_FLOAT_EQ(stats->BulletRange(), 0.75f + 50.0f);
}

}  // namespace
}  // namespace game
