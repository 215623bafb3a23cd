#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "game/core/DPManager.h"
#include "tests/game/core/GameSceneTest.h"

namespace game {
namespace {

using engine::PlayerPrefs;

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

TEST_F(DesignParameters, KeysAreReadAtEveryUse) {
  PlayerPrefs::SetFloat("GateMultiplier", 5.0f);
  EXPECT_EQ(DPManager::ReadGateEarnMultiplier(), 5.0f);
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

TEST_F(DesignParameters, ManagerPlacedInTheSceneGivesItsFallbacks) {
  auto& placed = scene().CreateGameObject("Tuning").AddComponent<DPManager>();
  placed.BaseDamage = 3.0f;
  EXPECT_EQ(DPManager::ReadBaseDamage(), 3.0f);
  PlayerPrefs::SetFloat("BaseDamage", 4.0f);
  EXPECT_EQ(DPManager::ReadBaseDamage(), 4.0f);
}

}  // namespace
}  // namespace game
