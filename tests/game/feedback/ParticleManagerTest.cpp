/*
 * Checks that a burst asked of the particle manager comes from the pool, plays at the given place
 * and is parked when its lifetime in game time ends. The fixture loads a scene wired by
 * FeedbackScene, so the tests run on the game's own templates and pool rows. Requests go through
 * InsParticle or InsParticleGo to the pool, which also handles lifetimes that are not usable.
 */
#include "game/feedback/ParticleManager.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/FeedbackScene.h"
#include "game/feedback/ObjectPool.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

// The game scene's own feedback services: its sounds, burst templates and pool rows.
class ParticleManagerTest : public testing::GameTest {
 protected:
  // The manager is looked up only after the scene has loaded, since that is where it is created.
  ParticleManagerTest() {
    app->LoadScene([](engine::Scene& s) {
      FeedbackScene::Build(s.CreateGameObject("AudioManager").AddComponent<AudioManager>(),
                           s.CreateGameObject("ParticleManager").AddComponent<ParticleManager>(),
                           s.CreateGameObject("ObjectPool").AddComponent<ObjectPool>(), nullptr);
    });
    particles = ParticleManager::Instance();
  }

  ParticleManager* particles;
};

TEST_F(ParticleManagerTest, EveryTemplateIsShownFromThePool) {
  for (const auto* field : {&particles->ObstacleHitParticle, &particles->BulletHitParticle,
                            &particles->FinMoneyCollectParticle, &particles->hairEvolveParticle,
                            &particles->dressEvolveParticle, &particles->dressButtonPressParticle,
                            &particles->starExplosionParticle, &particles->uiParticle}) {
    // A template without a pool row would give null here, so this also checks that the scene's
    // rows cover each listed template.
    engine::GameObject* burst = particles->InsParticleGo(field->get(), {0, 1, 2}, 2.0f);
    ASSERT_NE(burst, nullptr) << (*field)->name();
    EXPECT_EQ(burst->name(), (*field)->name());
    EXPECT_TRUE(burst->GetComponent<engine::ParticleSystem>()->isPlaying()) << burst->name();
  }
}

TEST_F(ParticleManagerTest, BurstShowsForItsLifetimeOfGameTime) {
  engine::GameObject* burst =
      particles->InsParticleGo(particles->BulletHitParticle.get(), {1, 2, 3}, 2.0f);
  ASSERT_NE(burst, nullptr);
  // Two frames give the system time to emit; they count towards the lifetime as well.
  RunFrames(2);
  EXPECT_GT(burst->GetComponent<engine::ParticleSystem>()->particleCount(), 0);
  EXPECT_EQ(burst->transform().position(), glm::vec3(1, 2, 3));
  engine::Time::SetTimeScale(0.0f);
  RunFrames(300);
  EXPECT_TRUE(burst->activeSelf());
  engine::Time::SetTimeScale(1.0f);
  // 2 + 112 frames make 1.9 s, as the 300 frozen ones add nothing. Nine more pass the 2 s
  // lifetime.
  RunFrames(112);  // 1.9 s in all
  EXPECT_TRUE(burst->activeSelf());
  RunFrames(9);
  EXPECT_FALSE(burst->activeSelf());
  // The origin is where the pool parks instances, so the burst was given back and not just
  // switched off.
  EXPECT_EQ(burst->transform().position(), glm::vec3(0.0f));
}

TEST_F(ParticleManagerTest, BurstWithoutLifetimeIsParkedAtOnce) {
  engine::GameObject* burst =
      particles->InsParticleGo(particles->ObstacleHitParticle.get(), {1, 2, 3}, 0.0f);
  // The caller still gets a pointer, but to an instance that is already back in the pool and may
  // be lent to someone else.
  ASSERT_NE(burst, nullptr);
  EXPECT_FALSE(burst->activeSelf());
}

// A lifetime that never ends would keep the burst out of the pool for ever.
TEST_F(ParticleManagerTest, BurstWithANonFiniteOrNegativeLifetimeIsParkedAtOnce) {
  const engine::Prefab* hit = particles->BulletHitParticle.get();
  // A reference to the live list, so its size can be compared after each call with the count taken
  // before.
  const ObjectPool::IdleList& idle = *ObjectPool::Instance()->GetObjectPool(hit);
  const std::size_t parked = idle.size();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  engine::Transform& parent = scene().CreateGameObject("Parent").transform();
  engine::LogCapture log;
  // Each lifetime goes through all three ways of asking, so none of them can skip the check.
  for (const float lifetime : {std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, -2.0f}) {
    particles->InsParticle(hit, {1, 2, 3}, lifetime);
    EXPECT_EQ(idle.size(), parked) << lifetime;
    EXPECT_FALSE(particles->InsParticleGo(hit, {1, 2, 3}, lifetime)->activeSelf()) << lifetime;
    EXPECT_FALSE(particles->InsParticleGo(hit, {1, 2, 3}, glm::quat(1, 0, 0, 0), &parent, lifetime)
                     ->activeSelf())
        << lifetime;
    EXPECT_EQ(idle.size(), parked) << lifetime;
  }
  RunFrames(60);
  EXPECT_EQ(idle.size(), parked);
  // Twelve bad lifetimes for one template give a single warning.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "returning '" + hit->name() + "'"));
}

}  // namespace
}  // namespace game
