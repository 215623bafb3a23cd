/*
 * Drives single strands of the gorgon's hair through shots, kicks, evolves and loading, and checks
 * what they leave in the scene. Most tests act on one strand, advance the game by a fixed number
 * of frames and then read bullets, label, material or tip position. Frame counts are chosen
 * against tween lengths at 60 frames a second, so a changed duration in the strand can call for
 * new counts here. The player prefs, the event manager, the tweens and the culture are reached
 * through static calls, not through the fixture.
 */
#include "game/character/HairBehaviour.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Culture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/combat/BulletBehaviour.h"
#include "game/core/EventManager.h"
#include "game/core/SceneContract.h"
#include "game/feedback/ObjectPool.h"
#include "game/feedback/PooledInstance.h"
#include "game/ui/EvolveText.h"
#include "tests/game/character/GorgonTest.h"

namespace game {
namespace {

using ShootType = PlayerController::ShootType;

class HairTest : public testing::GorgonTest {
 protected:
  // The invariant culture makes labels print a decimal point, as in "1.5", on each machine. It is
  // a global setting, so the destructor puts the system's back.
  HairTest() {
    engine::Culture::SetCurrent(engine::Culture::Invariant());
    RunFrames(1);
    strand = Strands()[2];
  }
  ~HairTest() override { engine::Culture::SetCurrent(engine::Culture::System()); }

  // The bullets flying now, in the order the pool made them (which is the order they were
  // handed out while the pool has fresh ones).
  std::vector<BulletBehaviour*> Flying() {
    std::vector<BulletBehaviour*> flying;
    for (BulletBehaviour* bullet : scene().FindObjectsOfType<BulletBehaviour>()) {
      // A parked bullet is told from a flying one by its disabled collider.
      if (bullet->bulletCollider->enabled()) flying.push_back(bullet);
    }
    return flying;
  }
  std::string Label() const { return strand->_damageText->text(); }
  // The shots of the volley started now, as seconds after its start, until count have fired.
  std::vector<float> VolleyShotTimes(int count) {
    const float start = engine::Time::time();
    medusa->Shoot();
    std::vector<float> times;
    // The cap of 600 frames, ten seconds, ends the wait when too few shots come; the caller then
    // sees a short list. Two shots in one frame would add one time only.
    for (int frame = 0; frame < 600 && static_cast<int>(times.size()) < count; ++frame) {
      const int before = ShotsFired();
      RunFrames(1);
      if (ShotsFired() > before) times.push_back(engine::Time::time() - start);
    }
    return times;
  }

  HairBehaviour* strand;
};

// Rate 2 means 0.5 s between shots, the first one after a full interval. The fifth shot is the
// first of the second round, so its 2.5 s shows that the step from the last strand back to the
// first takes no longer than the others. The tolerance is a little over one frame.
TEST_F(HairTest, VolleyOfFourStrandsAtRateTwoLeavesNoGap) {
  engine::PlayerPrefs::SetFloat("BaseRate", 2.0f);
  medusa->_hairBehaviours.resize(4);
  for (HairBehaviour* each : Strands()) each->CanShoot(true);
  const std::vector<float> times = VolleyShotTimes(5);
  const std::vector<float> expected = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f};
  ASSERT_EQ(times.size(), expected.size());
  for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], 0.02f) << i;
}

// With no strands a volley has nothing to wait for, yet it must neither loop within a frame nor
// pile up timers: exactly one shot timer is alive after each frame.
TEST_F(HairTest, VolleyWithoutStrandsReArmsOnceAFrame) {
  medusa->_hairBehaviours.clear();
  medusa->Shoot();
  for (int frame = 0; frame < 5; ++frame) {
    RunFrames(1);
    EXPECT_EQ(engine::Tweens::Count(TweenIds::kShotTimer), 1);
  }
  EXPECT_EQ(ShotsFired(), 0);
}

struct PatternCase {
  ShootType type;
  float damage;
  std::vector<float> offsets;  // x of each bullet from the tip, in firing order
};

// Damage 3 must give bullets carrying 2, damage 1 gives 0, and damage 4 gives 3. Offsets are
// compared by index, so this leans on Flying() returning bullets in firing order.
TEST_F(HairTest, ShotPatternsPlaceBulletsThatCarryTheStrandDamageLessOne) {
  const std::vector<PatternCase> cases = {{ShootType::Triple, 3.0f, {0.0f, -0.1f, 0.1f}},
                                          {ShootType::Single, 1.0f, {0.0f}},
                                          {ShootType::Double, 4.0f, {-0.1f, 0.1f}}};
  strand->CanShoot(true);
  // Her pose stays put, so the tip is where the shot found it.
  medusa->_animator->SetEnabled(false);
  for (const PatternCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    player->shootType = c.type;
    strand->_damage = c.damage;
    audio->Clear();
    strand->StartShoot(0.0f);
    RunFrames(1);
    const std::vector<BulletBehaviour*> bullets = Flying();
    ASSERT_EQ(bullets.size(), c.offsets.size());
    const glm::vec3 tip = strand->target()->position();
    for (std::size_t i = 0; i < bullets.size(); ++i) {
      const glm::vec3 at = bullets[i]->transform().position();
      EXPECT_NEAR(at.x - tip.x, c.offsets[i], 1e-5f) << i;
      EXPECT_NEAR(at.y, tip.y, 1e-5f);
      EXPECT_NEAR(at.z, tip.z, 1e-5f);
      EXPECT_EQ(bullets[i]->_damage, c.damage - 1.0f);
    }
    EXPECT_EQ(audio->CallsOf(engine::AudioCall::Kind::Play).size(), 1u);  // one "Shoot"
    RunFrames(60);                                                        // all parked again
  }
}

// The second shot comes two frames into a kick of about 8.6 frames. It takes the first kick to its
// full depth, drops that kick's return and kicks once more from there, which is why the tip ends
// two kicks deep before it goes back to rest.
TEST_F(HairTest, SecondShotFinishesTheKickWithoutItsReturn) {
  strand->CanShoot(true);
  const float rest = strand->_targetStartPos.z;
  strand->StartShoot(0.0f);
  RunFrames(2);
  strand->StartShoot(0.0f);
  RunFrames(10);  // the second kick (1/7 s at rate 1) from the kicked-back place
  EXPECT_NEAR(strand->target()->localPosition().z, rest - 2.0f * strand->_blowBackRate, 1e-4f);
  RunFrames(25);
  EXPECT_NEAR(strand->target()->localPosition().z, rest, 1e-4f);
}

// Ten shots, two frames apart, would reach ten kicks deep if each simply added to the last. The
// depth must reach two kicks and stop there, and the tip must still find its way back to rest.
TEST_F(HairTest, KicksFasterThanTheyEndGoNoDeeperThanTwo) {
  strand->CanShoot(true);
  const float rest = strand->_targetStartPos.z;
  float deepest = rest;
  for (int shot = 0; shot < 10; ++shot) {
    strand->StartShoot(0.0f);
    RunFrames(2);
    deepest = std::min(deepest, strand->target()->localPosition().z);
  }
  EXPECT_NEAR(deepest, rest - 2.0f * strand->_blowBackRate, 1e-4f);
  RunFrames(35);
  EXPECT_NEAR(strand->target()->localPosition().z, rest, 1e-4f);
}

// The shot is due after 0.5 s, or 30 frames, and the run ends before that. Waiting 40 frames
// passes the moment at which it would have fired.
TEST_F(HairTest, NoBulletsOnceTheRunHasEnded) {
  EventManager::OnGameStart.Invoke();
  strand->StartShoot(0.5f);
  EventManager::OnPlayerEnd.Invoke();
  audio->Clear();
  RunFrames(40);
  EXPECT_TRUE(Flying().empty());
  EXPECT_TRUE(audio->CallsOf(engine::AudioCall::Kind::Play).empty());
}

// The strand starts at damage 1 and gains a half with each evolve. At 1.5 it is still below the
// first threshold of 2, so the level stays 0. The label takes about half a second to count up:
// still counting at frame 15, done by frame 31.
TEST_F(HairTest, EvolvingTwiceCountsTheLabelUpInHalves) {
  strand->Evolve();
  RunFrames(15);
  EXPECT_TRUE(strand->_damageIncrease);
  RunFrames(16);
  EXPECT_FALSE(strand->_damageIncrease);
  EXPECT_EQ(Label(), "1.5");
  EXPECT_EQ(strand->EvolveLevel(), 0);
  strand->Evolve();
  RunFrames(31);
  EXPECT_EQ(Label(), "2");
  EXPECT_EQ(strand->damage(), 2.0f);
  EXPECT_EQ(strand->EvolveLevel(), 1);  // the first threshold, 2, is reached
  EXPECT_EQ(strand->_renderer->sharedMaterial(), manager->hairMaterials[1]);
  // The other strands are still at level 0, and so is the hair.
  EXPECT_EQ(medusa->_hair->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
            manager->hairMaterials[0]);
}

// Damage 5 takes the place of the starting 1 instead of adding to it. It passes the thresholds 2
// and 4 but not 8, hence level 2. Damage and level change at once, while the label needs its
// count-up.
TEST_F(HairTest, PhaseEvolveReplacesTheDamageAndFloatsTheNewTotal) {
  manager->evolveDamages = {2.0f, 4.0f, 8.0f};
  strand->EvolvePhase(5.0f);
  EXPECT_EQ(strand->damage(), 5.0f);
  EXPECT_EQ(strand->EvolveLevel(), 2);
  const auto* text = player->gameObject().GetComponentInChildren<EvolveText>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->gameObject().GetComponent<engine::TextLabel>()->text(), "+5");
  EXPECT_NEAR(glm::distance(text->transform().position(),
                            strand->target()->position() + glm::vec3(0.0f, 1.0f, 0.0f)),
              0.0f, 1e-4f);
  RunFrames(31);
  EXPECT_EQ(Label(), "5");
}

TEST_F(HairTest, PhaseEvolveTextComesFromThePoolWhenThePoolKeepsIt) {
  ObjectPool::Instance()->objectsToPool.push_back({manager->evolveText, 0});
  const auto floating = [this] {
    return player->gameObject().GetComponentInChildren<EvolveText>();
  };
  strand->EvolvePhase(5.0f);
  ASSERT_NE(floating(), nullptr);
  const engine::Ref<engine::GameObject> text = floating()->transform().parent()->gameObject();
  EXPECT_NE(text->GetComponent<PooledInstance>(), nullptr);
  // Taken while the first text is out; the same count after the second phase shows that the text
  // was reused and no object was added.
  const std::size_t objects = scene().objectCount();
  RunFrames(80);
  EXPECT_EQ(floating(), nullptr);
  ASSERT_TRUE(text) << "parked, not destroyed";

  strand->EvolvePhase(6.0f);
  ASSERT_NE(floating(), nullptr);
  EXPECT_EQ(&floating()->transform().parent()->gameObject(), text.Get());
  EXPECT_EQ(floating()->_text->text(), "+6");
  EXPECT_EQ(scene().objectCount(), objects);
}

struct LoadCase {
  std::vector<float> thresholds;
  int upgradeLevel;
  float damage;
  int level;
};

// A threshold equal to the damage counts as reached: damage 1 against {1, 2} gives level 1.
// Upgrade level 6 gives 1 + 6 * 0.5 = 4, which reaches 2 and 4 but not 8. Each case takes a strand
// of its own, so no damage carries over.
TEST_F(HairTest, LoadingCountsEveryThresholdReachedOnce) {
  const std::vector<LoadCase> cases = {
      {{2, 4, 8}, 0, 1.0f, 0}, {{1, 2}, 0, 1.0f, 1}, {{2, 4, 8}, 6, 4.0f, 2}};
  std::size_t next = 0;
  for (const LoadCase& c : cases) {
    HairBehaviour& fresh = *Strands()[next++];
    manager->evolveDamages = c.thresholds;
    fresh.LoadHair(c.upgradeLevel);
    fresh.LoadHair(0);  // loading again counts nothing twice
    EXPECT_EQ(fresh.damage(), c.damage) << c.upgradeLevel;
    EXPECT_EQ(fresh.EvolveLevel(), c.level) << c.upgradeLevel;
    EXPECT_EQ(fresh._renderer->sharedMaterial(),
              manager->hairMaterials[static_cast<std::size_t>(c.level)]);
  }
}

TEST_F(HairTest, GameStartHidesTheLabelsAndShowTextBringsThemBackFullSize) {
  engine::Transform& holder = *strand->_damageText->transform().parent();
  // Set to another scale first, so that the final check proves ShowText applies the holder's scale
  // itself.
  holder.SetLocalScale(glm::vec3(1.0f));
  EventManager::OnGameStart.Invoke();
  EXPECT_FALSE(holder.gameObject().activeSelf());
  EXPECT_TRUE(strand->_canShoot);
  strand->ShowText();
  EXPECT_TRUE(holder.gameObject().activeSelf());
  EXPECT_EQ(holder.localScale(), glm::vec3(HairBehaviour::kLabelHolderScale));
}

}  // namespace
}  // namespace game
