#include "game/character/VolleyPoolSizer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "game/combat/BulletBehaviour.h"
#include "game/combat/GateBehaviour.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/EventManager.h"
#include "game/core/SceneContract.h"
#include "game/economy/EX_IncrementalManager.h"
#include "game/feedback/ObjectPool.h"
#include "tests/game/character/GorgonTest.h"

namespace game {
namespace {

class VolleyPoolSizerTest : public testing::GorgonTest {
 protected:
  // The gorgon at the top fire rate, firing triple shots.
  void TopStats() {
    engine::PlayerPrefs::SetInt(EX_IncrementalManager::LevelKey(EX_IncrementalManager::kFireRate),
                                60);
    engine::PlayerPrefs::SetFloat(PrefKeys::kBaseFireRate, PlayerStatManager::kMaxFireRate);
    player->shootType = PlayerController::ShootType::Triple;
  }
  // The sizer beside her controller, and the level's first frame, which sizes the pool.
  void StartLevel() {
    medusa->gameObject().AddComponent<VolleyPoolSizer>();
    RunFrames(1);
  }
  ObjectPool& Pool() const { return *ObjectPool::Instance(); }
  std::size_t ParkedBullets() const {
    return Pool().GetObjectPool(manager->bulletPrefab.get())->size();
  }
  int SceneRowOfBullets() const {
    for (const PooledObject& row : Pool().objectsToPool) {
      if (row.prefab == manager->bulletPrefab) return row.poolSize;
    }
    return -1;
  }
  // Past the longest flight of triple shots at the top rate, the bullets in flight reach
  // their most: the pool made none of them in play.
  void ExpectTheVolleyMakesNoBullets() {
    ASSERT_GT(ParkedBullets(), static_cast<std::size_t>(SceneRowOfBullets()));
    const std::size_t objects = scene().objectCount();
    const int shotsBefore = ShotsFired();
    player->shootType = PlayerController::ShootType::Triple;
    EventManager::OnGameStart.Invoke();
    RunFrames(240);
    EXPECT_GT(ShotsFired() - shotsBefore, 600);
    EXPECT_EQ(scene().objectCount(), objects);
  }
};

TEST_F(VolleyPoolSizerTest, TopStatsStartWithEveryBulletTheVolleyHasInFlight) {
  TopStats();
  StartLevel();
  ExpectTheVolleyMakesNoBullets();
}

// The runner starts with single shots; the triple gate waits in a later stage.
TEST_F(VolleyPoolSizerTest, LevelsTripleGateCountsBeforeItIsPassed) {
  TopStats();
  player->shootType = PlayerController::ShootType::Single;
  engine::GameObject& stage = scene().CreateGameObject("Stage");
  stage.SetActive(false);
  scene().CreateGameObject("Gate", &stage.transform()).AddComponent<GateBehaviour>()._gateType =
      GateTypes::Triple;
  StartLevel();
  ExpectTheVolleyMakesNoBullets();
}

TEST_F(VolleyPoolSizerTest, FirstLevelStatsKeepTheScenesRow) {
  StartLevel();
  EXPECT_EQ(ParkedBullets(), static_cast<std::size_t>(SceneRowOfBullets()));
}

// A designer's longest flight with a range without end would ask for thousands of bullets.
TEST_F(VolleyPoolSizerTest, AbsurdRangeStopsAtTheBound) {
  TopStats();
  engine::PlayerPrefs::SetFloat(PrefKeys::kBaseRange, 1e6f);
  Pool()
      .GetObjectPool(manager->bulletPrefab.get())
      ->front()
      ->GetComponent<BulletBehaviour>()
      ->maxFlightDistance = 1000.0f;
  StartLevel();
  EXPECT_EQ(ParkedBullets(), static_cast<std::size_t>(VolleyPoolSizer::kMostBullets));
}

}  // namespace
}  // namespace game
