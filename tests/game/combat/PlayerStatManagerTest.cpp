#include "game/combat/PlayerStatManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "game/economy/EX_IncrementalManager.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

// A curve that gives back its input on 0..3000, so a stat reads base + bonus sum.
engine::AnimationCurve Identity() {
  return engine::AnimationCurve({{0, 0, 1, 1}, {3000, 3000, 1, 1}});
}

class PlayerStatManagerTest : public testing::GameTest {
 protected:
  PlayerStatManagerTest() {
    shop = &scene().CreateGameObject("Shop").AddComponent<EX_IncrementalManager>();
    for (const char* id : {"Damage", "FireRate", "Range"}) {
      Incremental record;
      record.ID = id;
      record.IncreaseAmount = 10.0f;
      shop->IncrementalList.push_back(record);
    }
    stats = &scene().CreateGameObject("Stats").AddComponent<PlayerStatManager>();
    stats->DamageCurve = stats->FireRateCurve = stats->BulletRangeCurve = Identity();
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
  EXPECT_FLOAT_EQ(stats->PlayerDamage(), -4.0f);
  EXPECT_FLOAT_EQ(stats->BulletDamage(), 1.0f);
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
  const std::vector<GateCase> cases = {
      {"Damage", 10, 25, 0, 0}, {"Damage", 100, 200, 0, 0}, {"Range", -4, 0, 0, 0},
      {"Double", 10, 0, 0, 0},  {"FireRate", 2, 0, 5, 0},   {"damage", 10, 0, 0, 0},
  };
  for (const GateCase& c : cases) {
    stats->GateDamageValue = stats->GateFireRateValue = stats->GateRangeValue = 0.0f;
    stats->SetGateValue(c.statId, c.value);
    const std::string name = std::string(c.statId) + " " + std::to_string(c.value);
    EXPECT_FLOAT_EQ(stats->GateDamageValue, c.damage) << name;
    EXPECT_FLOAT_EQ(stats->GateFireRateValue, c.fireRate) << name;
    EXPECT_FLOAT_EQ(stats->GateRangeValue, c.range) << name;
  }
}

TEST_F(PlayerStatManagerTest, PreferencesOverrideTheDesignParametersAtTheNextRead) {
  engine::PlayerPrefs::SetFloat("BaseRate", 3.0f);
  EXPECT_FLOAT_EQ(stats->BulletRate(), 3.0f);
  engine::PlayerPrefs::SetFloat("GateEarnMultiplier", 9.0f);  // not a key the game reads
  engine::PlayerPrefs::SetFloat("GateMultiplier", 5.0f);
  stats->SetGateValue("Range", 10);
  EXPECT_FLOAT_EQ(stats->GateRangeValue, 50.0f);
  EXPECT_FLOAT_EQ(stats->BulletRange(), 0.75f + 50.0f);
}

}  // namespace
}  // namespace game
