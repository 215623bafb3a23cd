#include "game/combat/BulletBehaviour.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/combat/BulletTemplate.h"
#include "game/combat/BulletTuning.h"
#include "game/combat/IDamageable.h"
#include "game/combat/ObstacleModels.h"
#include "game/combat/Obstacles.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/EX_GameManager.h"
#include "game/core/LevelTrack.h"
#include "game/core/RunTally.h"
#include "game/feedback/ObjectPool.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GameParts.h"
#include "tests/support/GameTest.h"
#include "tests/support/ShippedGameData.h"
#include "tests/support/TempDirectory.h"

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

  // A bullet handed out at (0, 1, 0), not yet fired.
  BulletBehaviour& Borrow() {
    engine::GameObject* bullet = ObjectPool::Instance()->GetPooledObject(
        manager->bulletPrefab.get(), {0, 1, 0}, glm::quat(1, 0, 0, 0), nullptr);
    return *bullet->GetComponent<BulletBehaviour>();
  }
  BulletBehaviour& Fire(float damage) {
    BulletBehaviour& bullet = Borrow();
    bullet.SetBulletMaterial(damage + 1);
    bullet.Fire(damage);
    return bullet;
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
  // A range no level could use up: the range curve yields a billion seconds for any bonus.
  static void MakeRangeHuge() {
    PlayerStatManager::Instance()->BulletRangeCurve = engine::AnimationCurve({{0, 1e9f, 0, 0}});
  }
  // The level's track from z0 along +z.
  // A track from z0 whose course runs on over a finish road of roadLength beyond it.
  engine::GameObject& MakeTrack(float z0, float length, float roadLength = 0.0f) {
    engine::GameObject& object = scene().CreateGameObject("Track");
    object.transform().SetPosition({0, 0, z0});
    auto& track = object.AddComponent<LevelTrack>();
    track.length = length;
    track.courseEnd = length;
    track.ExtendCourseTo(length + roadLength);
    LevelTrack::SetActive(track);
    return object;
  }
  // Runs frames until the bullet is parked (600 at most); the farthest z it was seen flying at
  // the end of a frame, or nothing when it never flew a frame.
  std::optional<float> LastFlyingZ(const BulletBehaviour& bullet) {
    std::optional<float> last;
    for (int frame = 0; frame < 600; ++frame) {
      RunFrames(1);
      if (Parked(bullet)) return last;
      last = bullet.transform().position().z;
    }
    ADD_FAILURE() << "the bullet still flies after 10 s, at z " << *last;
    return last;
  }
  std::size_t BulletCount() {
    std::size_t count = 0;
    for (const auto& object : scene().objects()) count += object->name() == "Bullet";
    return count;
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
  RunTally::Reset();
  BulletBehaviour& bullet = Fire(2);
  RunFrames(20);
  EXPECT_TRUE(obstacle.hits.empty());
  ASSERT_EQ(gate.hits, std::vector<float>{2});
  EXPECT_TRUE(Parked(bullet));
  EXPECT_EQ(RunTally::Get(RunTally::Event::BulletHit), 1);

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

TEST_F(BulletTest, FliesThroughEveryObstacleModelWithoutTouchingIt) {
  using Model = ObstacleModels::Model;
  for (const Model model : {Model::Wall, Model::Spike, Model::Saw}) {
    SCOPED_TRACE(ObstacleModels::Name(model));
    Obstacles& obstacle = ObstacleModels::Build(scene(), nullptr, model, 4.0f);
    obstacle.transform().SetPosition({0, 0, 3});
    Target& behind = MakeTarget(6);
    BulletBehaviour& bullet = Fire(2);
    RunFrames(20);
    EXPECT_EQ(behind.hits, std::vector<float>{2});
    EXPECT_TRUE(Parked(bullet));
    EXPECT_EQ(obstacle.hitCounter, 0);
    EXPECT_TRUE(obstacle.gameObject().GetComponent<engine::BoxCollider>()->enabled());
    obstacle.gameObject().SetActive(false);
    behind.gameObject().SetActive(false);
  }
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

struct FlightEndCase {
  const char* name;
  std::optional<float> trackStart;  // nothing: no track
  float trackLength;
  float roadLength;
  float end;  // the z past which the bullet must not fly on
};

TEST_F(BulletTest, BulletWithAHugeRangeEndsPastTheCourseEndOrItsMaximumDistance) {
  MakeRangeHuge();
  const std::vector<FlightEndCase> cases = {
      {"track ends first", 0.0f, 30.0f, 0.0f, 30.0f},
      {"track placed further on", 10.0f, 30.0f, 0.0f, 40.0f},
      {"a finish road beyond the track", 0.0f, 30.0f, 12.0f, 42.0f},
      {"no track", std::nullopt, 0.0f, 0.0f, 50.0f},
      {"track ends beyond the maximum", 0.0f, 400.0f, 0.0f, 50.0f},
  };
  // A frame of 1/60 s holds one or two fixed steps of 0.02 s.
  const float lastStep = 2 * 0.02f * BulletTemplate::kSpeed;
  for (const FlightEndCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* track =
        c.trackStart ? &MakeTrack(*c.trackStart, c.trackLength, c.roadLength) : nullptr;
    BulletBehaviour& bullet = Borrow();
    bullet.maxFlightDistance = 50.0f;  // from z 0, where the fixture fires
    bullet.Fire(0);
    const std::optional<float> lastZ = LastFlyingZ(bullet);
    ASSERT_TRUE(lastZ.has_value());
    EXPECT_LE(*lastZ, c.end);
    EXPECT_GT(*lastZ, c.end - lastStep);
    EXPECT_FALSE(bullet.bulletCollider->enabled());
    if (track != nullptr) engine::Object::Destroy(track);
    RunFrames(1);
  }
}

TEST_F(BulletTest, BulletFiredPastTheTrackEndParksInItsFirstFrame) {
  MakeRangeHuge();
  MakeTrack(-40, 30);
  BulletBehaviour& bullet = Fire(0);
  EXPECT_EQ(LastFlyingZ(bullet), std::nullopt);
}

TEST_F(BulletTest, VolleysWithAHugeRangeNeitherGrowThePoolNorAllocateOnceSteady) {
  MakeRangeHuge();
  MakeTrack(0, 400);
  const auto volley = [&](int seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (frame % 6 == 0) Fire(0);
      RunFrames(1);
    }
  };
  volley(10);
  const std::size_t steady = BulletCount();
  const std::uint64_t allocations = AllocationCounter::count();
  volley(10);
  EXPECT_EQ(AllocationCounter::count() - allocations, 0u);
  EXPECT_EQ(BulletCount(), steady);
  // Ten shots a second, each flying the 120 units of the game data file at 35 units a second:
  // about 34 in the air.
  EXPECT_GE(steady, 34u);
  EXPECT_LE(steady, 36u);
}

TEST(BulletTuning, GameDataBoundsTheFlight) {
  const auto tuning = testing::LoadShippedGameData<BulletTuning>();
  ASSERT_NE(tuning, nullptr);
  EXPECT_EQ(tuning->maxDistance, 120.0f);
}

struct BadDistanceCase {
  const char* section;
  const char* problem;  // after "<file>: bullets.maxDistance: "
};

TEST(BulletTuning, BadMaximumDistanceIsNamedAndPlaysWithTheBuiltInOne) {
  const char* outOfRange = "expected a number above 0 and at most 1000";
  const std::vector<BadDistanceCase> cases = {
      {R"({"maxDistance": 0})", outOfRange},
      {R"({"maxDistance": -5})", outOfRange},
      {R"({"maxDistance": 1e9})", outOfRange},
      {R"({"maxDistance": 1e39})", "expected a number"},
      {R"({"maxDistance": "far"})", "expected a number"},
      {R"({})", "missing"},
  };
  engine::testing::TempDirectory folder;
  const auto path = folder.path() / "game.json";
  const std::string field = path.string() + ": bullets.maxDistance: ";
  for (const BadDistanceCase& c : cases) {
    SCOPED_TRACE(c.section);
    std::ofstream(path) << R"({"bullets": )" << c.section << "}";
    engine::LogCapture log;
    const auto tuning = GameData::Read<BulletTuning>({path, "game"});
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->maxDistance, 120.0f);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text, field + c.problem);
    EXPECT_EQ(log.lines()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines()[1].text, field + "using the built-in 120");
  }
}

}  // namespace
}  // namespace game
