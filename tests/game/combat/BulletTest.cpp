#include "game/combat/BulletBehaviour.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/combat/IDamageable.h"
#include "game/core/EX_GameManager.h"
#include "game/feedback/ObjectPool.h"
#include "tests/support/GameParts.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

// A damageable volume that only counts what hits it, as a phase trigger does.
struct Target : engine::Behaviour, IDamageable {
  void Hit(float damage) override { hits.push_back(damage); }
  std::vector<float> hits;
};

// The game scene's bullet, stats and feedback services, with a pool of one bullet so that
// every shot re-uses the same instance.
class BulletTest : public testing::GameTest {
 protected:
  BulletTest() {
    app->LoadScene([](engine::Scene& s) {
      testing::BuildShootingParts(s);
      s.FindObjectOfType<ObjectPool>()->objectsToPool.front().poolSize = 1;
    });
    manager = EX_GameManager::Instance();
  }

  BulletBehaviour& Fire(float damage) {
    engine::GameObject* bullet = ObjectPool::Instance()->GetPooledObject(
        manager->bulletPrefab.get(), {0, 1, 0}, glm::quat(1, 0, 0, 0), nullptr);
    auto* behaviour = bullet->GetComponent<BulletBehaviour>();
    behaviour->SetBulletMaterial(damage + 1);
    behaviour->Fire(damage);
    return *behaviour;
  }
  // A thin trigger across the lane, thinner than a bullet's step.
  Target& MakeTarget(float z, const char* tag = "Untagged") {
    engine::GameObject& object = scene().CreateGameObject("Target");
    object.SetTag(tag);
    object.transform().SetPosition({0, 1, z});
    auto& volume = object.AddComponent<engine::BoxCollider>();
    volume.SetSize({4, 4, 0.05f});
    volume.SetIsTrigger(true);
    return object.AddComponent<Target>();
  }
  static bool Parked(const BulletBehaviour& bullet) {
    return !bullet.gameObject().activeSelf() &&
           bullet.transform().parent()->gameObject().name() == "Object Pool";
  }

  EX_GameManager* manager;
};

struct TierCase {
  float strandDamage;
  std::size_t tier;
};

TEST_F(BulletTest, TierCountsTheThresholdsReached) {
  ASSERT_EQ(manager->evolveDamages, (std::vector<float>{2, 4, 8, 16}));
  const std::vector<TierCase> cases = {{1.99f, 0}, {2, 1}, {7.9f, 2}, {8, 3}, {100, 4}};
  BulletBehaviour& bullet = Fire(0);
  for (const TierCase& c : cases) {
    bullet.SetBulletMaterial(c.strandDamage);
    EXPECT_EQ(bullet._renderer->sharedMaterial(), manager->bulletMaterials[c.tier]) << c.tier;
    EXPECT_EQ(bullet._trailRenderer->startColour, manager->trailColors[c.tier]) << c.tier;
    EXPECT_EQ(bullet._trailRenderer->endColour, manager->trailColors[c.tier]) << c.tier;
  }
  // Tables shorter than the tiers read their last entry instead of running past it.
  manager->bulletMaterials.resize(2);
  manager->trailColors.resize(2);
  bullet.SetBulletMaterial(100);
  EXPECT_EQ(bullet._renderer->sharedMaterial(), manager->bulletMaterials[1]);
  EXPECT_EQ(bullet._trailRenderer->startColour, manager->trailColors[1]);
}

TEST_F(BulletTest, BulletThatHitsNothingEndsWhenItsRangeOfFramesHasPassed) {
  BulletBehaviour& bullet = Fire(0);
  RunFrames(44);
  EXPECT_FALSE(Parked(bullet));
  RunFrames(1);  // 45 frames of 1/60 s: the range of 0.75 s
  EXPECT_TRUE(Parked(bullet));
  EXPECT_FALSE(bullet.bulletCollider->enabled());
}

TEST_F(BulletTest, PassesThroughObstaclesAndHitsTheNextDamageableWithItsEffects) {
  Target& obstacle = MakeTarget(3, "Obstacle");
  Target& gate = MakeTarget(6);
  audio->Clear();
  BulletBehaviour& bullet = Fire(2);
  RunFrames(20);
  EXPECT_TRUE(obstacle.hits.empty());
  ASSERT_EQ(gate.hits, std::vector<float>{2});
  EXPECT_TRUE(Parked(bullet));

  const auto plays = audio->CallsOf(engine::AudioCall::Kind::Play);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip->name(), "Hit");  // the bullet hit sound
  ASSERT_EQ(haptics.calls().size(), 1u);
  EXPECT_EQ(haptics.calls()[0].preset, engine::HapticPreset::Selection);
  engine::GameObject* burst = scene().Find("BulletHitParticle");
  ASSERT_NE(burst, nullptr);
  const glm::vec3 at = burst->transform().position();
  EXPECT_EQ(at.x, 0.0f);
  EXPECT_EQ(at.y, 1.0f);
  EXPECT_GT(at.z, 6.0f - 1.0f - 0.75f);  // one unit behind where the step left the bullet
  EXPECT_LT(at.z, 6.0f);
}

TEST_F(BulletTest, BulletReusedAfterAHitFliesAgain) {
  Target& gate = MakeTarget(6);
  BulletBehaviour& first = Fire(0);
  RunFrames(20);
  ASSERT_TRUE(Parked(first));
  BulletBehaviour& again = Fire(0);
  ASSERT_EQ(&again, &first);
  EXPECT_FALSE(again.isHit);
  EXPECT_TRUE(again.bulletCollider->enabled());
  EXPECT_FLOAT_EQ(again.destroyTimer, 0.75f);
  EXPECT_EQ(again.bulletRb->velocity(), glm::vec3(0, 0, again.bulletSpeed));
  RunFrames(20);
  EXPECT_EQ(gate.hits.size(), 2u);
}

}  // namespace
}  // namespace game
