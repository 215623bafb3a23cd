/*
 * Checks the pool that lends out instances of a template and takes them back, at once or after a
 * delay in game time. A row per template holds the idle instances: GetObject takes from the front,
 * returns go to the back, and an empty row makes a new instance. Tests read that list through Idle
 * and step the clock with RunFrames, 60 frames to a second. Delayed returns are the delicate part,
 * as they must not act on an instance that has since been given back or lent again.
 */
#include "game/feedback/ObjectPool.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using engine::GameObject;

class ObjectPoolTest : public testing::GameTest {
 protected:
  // The pool reads its rows when it wakes, so they are set while its object is inactive.
  ObjectPool& MakePool(std::vector<PooledObject> rows) {
    GameObject& holder = scene().CreateGameObject("ObjectPool");
    holder.SetActive(false);
    auto& pool = holder.AddComponent<ObjectPool>();
    pool.objectsToPool = std::move(rows);
    holder.SetActive(true);
    return pool;
  }
  // Builds a pool with a single row, for spark. A size of 0 still makes the row, only with nothing
  // idle in it.
  ObjectPool& MakePool(int poolSize) { return MakePool({{spark, poolSize}}); }
  // Gives the live list, so its size follows later calls. It works only for a template with a row,
  // as GetObjectPool returns null for others.
  ObjectPool::IdleList& Idle(ObjectPool& pool) { return *pool.GetObjectPool(spark.get()); }

  // The builder calls its object "built", so finding the name "Spark" on an instance shows that it
  // was renamed after its template.
  std::shared_ptr<const engine::Prefab> spark = std::make_shared<const engine::Prefab>(
      "Spark", [](engine::Scene& s) -> GameObject& { return s.CreateGameObject("built"); });
};

TEST_F(ObjectPoolTest, HandsOutOldestIdleFirstAndGrowsByOneWhenEmpty) {
  ObjectPool& pool = MakePool(3);
  // Noted before anything is lent, since taking an instance removes it from the list.
  const std::vector<GameObject*> made = {Idle(pool)[0].Get(), Idle(pool)[1].Get(),
                                         Idle(pool)[2].Get()};
  for (GameObject* expected : made) {
    GameObject* handed = pool.GetObject(spark.get());
    EXPECT_EQ(handed, expected);
    EXPECT_TRUE(handed->activeSelf());
  }
  const std::size_t objects = scene().objectCount();
  GameObject* grown = pool.GetObject(spark.get());
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(scene().objectCount(), objects + 1);
  EXPECT_EQ(grown->name(), "Spark");
  EXPECT_TRUE(Idle(pool).empty());

  // The row is empty here, so the list becomes made[1], then grown, and the next hand-out must be
  // made[1].
  pool.ReturnPooledObject(*made[1]);
  pool.ReturnPooledObject(*grown);
  ASSERT_EQ(Idle(pool).size(), 2u);
  EXPECT_EQ(Idle(pool)[1].Get(), grown);
  EXPECT_EQ(pool.GetObject(spark.get()), made[1]);
}

TEST_F(ObjectPoolTest, EmptyRowGrowsAndUnknownTemplateGivesNothingWithOneError) {
  ObjectPool& pool = MakePool(0);
  EXPECT_TRUE(Idle(pool).empty());
  // A known template with nothing idle is not an error: the row makes an instance on demand.
  EXPECT_NE(pool.GetObject(spark.get()), nullptr);

  const engine::Prefab stranger(
      "Stranger", [](engine::Scene& s) -> GameObject& { return s.CreateGameObject("built"); });
  const std::size_t objects = scene().objectCount();
  engine::LogCapture log;
  EXPECT_EQ(pool.GetObject(&stranger), nullptr);
  EXPECT_EQ(pool.GetPooledObject(&stranger, glm::vec3(1.0f), glm::quat(), nullptr), nullptr);
  EXPECT_EQ(scene().objectCount(), objects);
  // Two different calls with the same unknown template log a single error between them.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "ObjectPool: 'Stranger' is not a row of the pool"));
}

// Sized before play, the pool must keep the order of the instances already idle, and hold a
// delayed return for every instance, old and new, without allocating in play.
TEST_F(ObjectPoolTest, ReserveGrowsIdleListAtTheBackAndNeverShrinksIt) {
  ObjectPool& pool = MakePool(3);
  GameObject* out = pool.GetObject(spark.get());
  const std::vector<GameObject*> idleBefore = {Idle(pool)[0].Get(), Idle(pool)[1].Get()};
  // The size counts idle instances, not those lent out. Two are idle, so 38 are added, and with
  // the one already out the pool owns 41.
  pool.Reserve(spark.get(), 40);
  ASSERT_EQ(Idle(pool).size(), 40u);
  EXPECT_EQ(Idle(pool)[0].Get(), idleBefore[0]);
  EXPECT_EQ(Idle(pool)[1].Get(), idleBefore[1]);
  EXPECT_EQ(Idle(pool)[39]->name(), "Spark");
  EXPECT_FALSE(Idle(pool)[39]->activeSelf());
  // Asking for fewer than are idle changes nothing.
  pool.Reserve(spark.get(), 5);
  EXPECT_EQ(Idle(pool).size(), 40u);

  pool.ReturnToPool(*out, 0.5f);
  const std::size_t objects = scene().objectCount();
  const std::uint64_t before = AllocationCounter::count();
  // Each pass takes one of the 40 idle instances and queues its return, so with the earlier one 41
  // returns are pending at once. Neither the queue nor the row may grow here.
  for (int i = 0; i < 40; ++i) pool.ReturnToPool(*pool.GetObject(spark.get()), 0.5f);
  EXPECT_EQ(AllocationCounter::count() - before, 0u);
  EXPECT_EQ(scene().objectCount(), objects);
  // One second is past each half-second delay, so all 41 instances are idle again.
  RunFrames(60);
  EXPECT_EQ(Idle(pool).size(), 41u);
}

TEST_F(ObjectPoolTest, ReserveOfAnUnknownTemplateMakesNothingWithOneError) {
  ObjectPool& pool = MakePool(1);
  const engine::Prefab stranger(
      "Stranger", [](engine::Scene& s) -> GameObject& { return s.CreateGameObject("built"); });
  const std::size_t objects = scene().objectCount();
  engine::LogCapture log;
  pool.Reserve(&stranger, 10);
  pool.Reserve(nullptr, 10);
  EXPECT_EQ(scene().objectCount(), objects);
  EXPECT_EQ(pool.GetObjectPool(&stranger), nullptr);
  // The unknown template and the null one are separate mistakes, so each gets an error of its own.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "ObjectPool: 'Stranger' is not a row of the pool"));
}

TEST_F(ObjectPoolTest, HandsOutAtThePoseAndParksAtTheOriginUnderTheHolder) {
  ObjectPool& pool = MakePool(1);
  engine::Transform& parent = scene().CreateGameObject("Parent").transform();
  parent.SetPosition({5.0f, 0.0f, 0.0f});
  const glm::vec3 position(1.0f, 2.0f, 3.0f);
  const glm::quat rotation = glm::angleAxis(0.5f, glm::vec3(0.0f, 1.0f, 0.0f));
  // The position is in world space although a parent is given: under a parent at x = 5 the
  // instance still stands at x = 1.
  GameObject* burst = pool.GetPooledObject(spark.get(), position, rotation, &parent);
  ASSERT_NE(burst, nullptr);
  EXPECT_TRUE(burst->activeInHierarchy());
  EXPECT_EQ(burst->transform().parent(), &parent);
  EXPECT_NEAR(glm::length(burst->transform().position() - position), 0.0f, 1e-5f);
  // For unit quaternions a dot product of 1 means equal rotations, so no component has to be
  // compared.
  EXPECT_NEAR(glm::dot(burst->transform().rotation(), rotation), 1.0f, 1e-5f);

  pool.ReturnPooledObject(*burst);
  EXPECT_FALSE(burst->activeSelf());
  EXPECT_EQ(burst->transform().parent()->gameObject().name(), "Object Pool");
  EXPECT_EQ(burst->transform().position(), glm::vec3(0.0f));
  EXPECT_NEAR(glm::dot(burst->transform().rotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-6f);
}

// Two returns of one instance would put it twice into the idle list, and two callers would
// later be handed the same instance.
TEST_F(ObjectPoolTest, HandOutsUnderOneParentAllocateNothingAfterTheFirst) {
  ObjectPool& pool = MakePool(8);
  GameObject& canvas = scene().CreateGameObject("Canvas");
  scene().CreateGameObject("Panel", &canvas.transform());
  // The first hand-out under the canvas is left out of the count, as it may still allocate room
  // for the children.
  pool.GetPooledObject(spark.get(), canvas.transform());
  const std::uint64_t before = AllocationCounter::count();
  // Alternates between the two overloads. The seven hand-outs use up the other seven idle
  // instances, so the pool never has to make one.
  for (int i = 0; i < 7; ++i) {
    if (i % 2 == 0) {
      pool.GetPooledObject(spark.get(), canvas.transform());
    } else {
      pool.GetPooledObject(spark.get(), glm::vec3(1.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                           &canvas.transform());
    }
  }
  EXPECT_EQ(AllocationCounter::count() - before, 0u);
  // The panel, the first hand-out and the seven in the loop make 9.
  EXPECT_EQ(canvas.transform().childCount(), 9);
}

TEST_F(ObjectPoolTest, SecondReturnOfAnInstanceIsIgnored) {
  ObjectPool& pool = MakePool(0);
  GameObject* first = pool.GetObject(spark.get());
  engine::LogCapture log;
  pool.ReturnPooledObject(*first);
  pool.ReturnPooledObject(*first);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "given back twice"));
  EXPECT_EQ(Idle(pool).size(), 1u);
  // One call takes the single idle instance and the other has to make a new one. Had the second
  // return been queued, both would give the same pointer.
  EXPECT_NE(pool.GetObject(spark.get()), pool.GetObject(spark.get()));
}

TEST_F(ObjectPoolTest, DelayedReturnLeftFromAnEarlierHandOutIsIgnored) {
  ObjectPool& pool = MakePool(1);
  GameObject* instance = pool.GetObject(spark.get());
  pool.ReturnToPool(*instance, 0.5f);
  pool.ReturnPooledObject(*instance);
  // The row holds one instance, so the next borrower gets the same one while the first borrower's
  // delayed return is still pending.
  ASSERT_EQ(pool.GetObject(spark.get()), instance);  // the next borrower
  engine::LogCapture log;
  RunFrames(60);
  EXPECT_TRUE(instance->activeSelf());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "after it had been given back"));
}

TEST_F(ObjectPoolTest, DelayedReturnFollowsScaledGameTime) {
  ObjectPool& pool = MakePool(2);
  GameObject* now = pool.GetObject(spark.get());
  // A delay of zero is valid and returns the instance within the call, without waiting for a
  // frame.
  pool.ReturnToPool(*now, 0.0f);
  EXPECT_FALSE(now->activeSelf());

  GameObject* later = pool.GetObject(spark.get());
  pool.ReturnToPool(*later, 2.0f);
  RunFrames(60);
  engine::Time::SetTimeScale(0.0f);
  // Five seconds of frames pass, but at a time scale of 0 none of them counts towards the delay.
  RunFrames(300);
  EXPECT_TRUE(later->activeSelf());
  engine::Time::SetTimeScale(1.0f);
  RunFrames(54);  // 1.9 s of game time in all
  EXPECT_TRUE(later->activeSelf());
  // Nine more frames bring the game time to 2.05 s, just past the delay of 2.
  RunFrames(9);
  EXPECT_FALSE(later->activeSelf());
}

// A wait that never ends would keep the instance out for ever, and bursts can ask for one
// every frame: each template's first such delay is reported, and every one is parked at once.
TEST_F(ObjectPoolTest, NonFiniteOrNegativeDelayParksAtOnce) {
  const auto ember = std::make_shared<const engine::Prefab>(
      "Ember", [](engine::Scene& s) -> GameObject& { return s.CreateGameObject("built"); });
  ObjectPool& pool = MakePool({{spark, 1}, {ember, 1}});
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  engine::LogCapture log;
  for (int round = 0; round < 2; ++round) {
    for (const auto& prefab : {spark, ember}) {
      // NaN comes first, which is why the expected warning names nan; the later delays for that
      // template are parked silently.
      for (const float delay : {kNaN, kInf, -kInf, -1.0f}) {
        GameObject* instance = pool.GetObject(prefab.get());
        pool.ReturnToPool(*instance, delay);
        EXPECT_FALSE(instance->activeSelf()) << prefab->name() << " " << delay;
        EXPECT_EQ(pool.GetObjectPool(prefab.get())->size(), 1u) << prefab->name() << " " << delay;
      }
      GameObject* direct = pool.GetObject(prefab.get());
      // The delayed call can also be reached directly, so it has to turn down an endless wait by
      // itself.
      pool.ReturnToPoolAfterDelay(*direct, kInf);
      EXPECT_FALSE(direct->activeSelf()) << prefab->name();
    }
  }
  // A wait that had been started in spite of the parking would end or warn within this second.
  RunFrames(60);
  EXPECT_EQ(Idle(pool).size(), 1u);
  // Twenty bad delays in all, ten for each template, yet only one warning a template.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
  for (const char* name : {"Spark", "Ember"}) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "ObjectPool: a delay of nan seconds before returning '" +
                                 std::string(name) + "' is not a finite time; parked at once"))
        << name;
  }
}

TEST_F(ObjectPoolTest, DelayedReturnDiesWithThePoolsBehaviour) {
  ObjectPool& pool = MakePool(1);
  GameObject* instance = pool.GetObject(spark.get());
  pool.ReturnToPool(*instance, 0.5f);
  pool.SetEnabled(false);
  // Enabling the pool again does not bring the dropped wait back, so the instance stays with its
  // borrower after its half second is over.
  pool.SetEnabled(true);
  RunFrames(60);
  EXPECT_TRUE(instance->activeSelf());
}

}  // namespace
}  // namespace game
