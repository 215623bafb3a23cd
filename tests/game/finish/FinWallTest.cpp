/*
 * Checks how a finish wall takes hits, breaks, gives up its money and ends the run when the player
 * touches it while it still stands. The fixture spawns walls from the road's own segment and
 * drives them either by real running and physics or by calling Hit, Interact and OnTriggerEnter
 * directly. Results are read from what the wall changes elsewhere: the run tally, stored
 * preferences, money, events, tweens, and recorded sounds and vibrations. Those records build up
 * over time, so tests clear them just before the step they measure. Placing a wall also runs a
 * frame, which can move the runner while the game is in play.
 */
#include "game/finish/FinWall.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Culture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/EventManager.h"
#include "game/core/RunTally.h"
#include "game/core/SceneContract.h"
#include "game/economy/EX_CurrencyManager.h"
#include "game/finish/FinRoadModel.h"
#include "game/finish/LevelEnd.h"
#include "tests/game/character/GorgonTest.h"
#include "tests/support/AllocationCounter.h"

namespace game {
namespace {

using engine::HapticsCall;
using engine::PlayerPrefs;
using STATE = EX_GameManager::STATE;

// Stands in as an event listener. The event keeps hold of the counter it was given, so the counter
// has to be removed from the event before it goes out of scope.
struct EventCounter {
  void Count() { ++count; }
  int count = 0;
};

// The player's runner playing at 10 units a second, with walls of the finish road's own
// segment placed ahead of her and the money manager in the scene; money texts in the
// invariant culture.
class FinWallTest : public testing::GorgonTest {
 protected:
  // Preferences and culture are set before any wall exists, so neither an old high score nor the
  // system's number format can reach a test. One frame runs with everything in place before the
  // state turns to Play.
  FinWallTest() {
    PlayerPrefs::DeleteAll();
    engine::Culture::SetCurrent(engine::Culture::Invariant());
    currency = &scene().CreateGameObject("CurrencyManager").AddComponent<EX_CurrencyManager>();
    stats = PlayerStatManager::Instance();
    segment = FinRoadModel::Segment();
    player->runSpeed = 10.0f;
    RunFrames(1);
    SetState(STATE::Play);
    EventManager::OnPlayerHitFinWall.Add<&EventCounter::Count>(wallHits);
    EventManager::OnLevelWon.Add<&EventCounter::Count>(wins);
  }
  ~FinWallTest() override {
    // The events outlive the fixture, while the counters are its members. Without the removal, a
    // later test's event would call into a destroyed counter.
    EventManager::OnPlayerHitFinWall.Remove<&EventCounter::Count>(wallHits);
    EventManager::OnLevelWon.Remove<&EventCounter::Count>(wins);
    engine::Culture::SetCurrent(engine::Culture::System());
  }

  // The wall of a fresh segment at world z with the health the road builder would give it,
  // after its first frame.
  FinWall& PlaceWall(float health, float z) {
    // Each call makes a separate copy, so walls stay in the scene together and do not replace one
    // another. Health is set before the frame runs, so the wall's first frame already sees its
    // final value.
    engine::GameObject& copy = scene().Instantiate(*segment);
    copy.transform().SetPosition({0.0f, 0.0f, z});
    FinWall& wall = *copy.GetComponentInChildren<FinWall>();
    wall.SetWallHealth(health);
    RunFrames(1);
    return wall;
  }
  // A bullet hit whose strength, the player's BulletDamage included, is strength.
  void HitWithStrength(FinWall& wall, float strength) const {
    // Hit adds the player's BulletDamage to what it is given, so the damage is taken off here
    // first. A strength of 0 therefore passes minus the damage, and the two cancel.
    wall.Hit(strength - stats->BulletDamage());
  }
  // The tube's fill in percent of the wall's starting health. It may go past 100, as an overkill
  // does.
  static float Fill(const FinWall& wall) { return wall.HairColorTube->_blendShapeWeight; }
  static engine::Collider& Volume(const FinWall& wall) {
    return *wall.gameObject().GetComponent<engine::Collider>();
  }
  static engine::Collider& MoneyVolume(const FinWall& wall) {
    return *wall.WallMoney->GetComponent<engine::Collider>();
  }
  int ImpactVibrations() const {
    int count = 0;
    for (const HapticsCall& call : haptics.calls()) {
      // Counts only the one vibration pattern that stands for an impact. A call with any other
      // kind or value adds 0, so other haptics do not disturb the count.
      count += call.kind == HapticsCall::Kind::Constant && call.amplitude == 0.5f &&
               call.frequency == 0.1f && call.seconds == 0.2f;
    }
    return count;
  }
  std::size_t Sounds() const { return audio->CallsOf(engine::AudioCall::Kind::Play).size(); }
  // Counts the tweens tied to the time manager's transform, which is where a touched wall's
  // delayed win shows up.
  static int Timers() { return engine::Tweens::Count(EX_TimeManager::Instance()->transform()); }
  // Frames until at least the seconds of game time have passed.
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::ceil(seconds * 60.0f)) + 1); }
  // Frames until the condition holds, at most limit of them; false when it never did.
  bool RunUntil(const std::function<bool()>& condition, int limit = 240) {
    // The condition is tested before each frame, so no frame runs if it holds already. It is
    // evaluated once more for the result, so it must bear being called twice in a row.
    for (int i = 0; i < limit && !condition(); ++i) RunFrames(1);
    return condition();
  }
  // Call this after the setup and before the measured step. Otherwise the counts include what the
  // setup itself played.
  void ClearRecords() {
    audio->Clear();
    haptics.Clear();
  }

  EX_CurrencyManager* currency;
  PlayerStatManager* stats;
  std::shared_ptr<const engine::Prefab> segment;
  EventCounter wallHits;
  EventCounter wins;
};

// One wall's hits in order. The two lists run in parallel, so fills needs an entry for each
// strength.
struct FillCase {
  const char* name;
  float health;
  std::vector<float> strengths;
  // The fill once each hit's fill has ended.
  std::vector<float> fills;
};

// The share of a hit is its strength over the starting health. With health 4, a hit of 1 adds 25,
// and with health 10 a hit of 25 adds 250. Three hits of 1 on health 3 must end at exactly 100,
// whatever the thirds add up to. A wall of health 0 stands until its first hit, and even a
// strength of 0 then breaks it with a full tube, where plain division would be 0 / 0.
TEST_F(FinWallTest, TubeFillsWithEveryHitAndIsFullWhenTheWallBreaks) {
  const float third = 100.0f / 3.0f;
  const std::vector<FillCase> cases = {
      {"four hits of a quarter", 4.0f, {1, 1, 1, 1}, {25, 50, 75, 100}},
      {"hits that sum to the health", 100.0f, {30, 30, 40}, {30, 60, 100}},
      {"an overkill counts in full", 10.0f, {25}, {250}},
      {"shares that round short of full", 3.0f, {1, 1, 1}, {third, third + third, 100}},
      {"no health to start with", 0.0f, {0}, {100}},
  };
  float z = 100.0f;
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    FinWall& wall = PlaceWall(c.health, z += 20.0f);
    // Taken before the first hit, so the last check can tell that the cap object itself is gone
    // and not merely let go by the tube.
    const engine::Ref<engine::Transform> cap = wall.HairColorTube->_cap;
    for (std::size_t i = 0; i < c.strengths.size(); ++i) {
      // The wall must still stand before each listed hit, so only the last one may break it.
      ASSERT_TRUE(wall.standing()) << "hit " << i;
      HitWithStrength(wall, c.strengths[i]);
      // Each fill is animated, so its time has to pass before the exact value can be compared or
      // the next hit sent.
      RunSeconds(game::HairColorTube::kFillSeconds);
      EXPECT_EQ(Fill(wall), c.fills[i]) << "hit " << i;
    }
    EXPECT_FALSE(wall.standing());
    EXPECT_EQ(wall.WallHealth(), 0.0f);
    EXPECT_TRUE(wall.HairColorTube->_completed);
    // The cap first flies and then shrinks, one after the other, so both times are added before it
    // is expected to be gone.
    RunSeconds(game::HairColorTube::kCapFlightSeconds + game::HairColorTube::kCapShrinkSeconds);
    EXPECT_FALSE(cap) << "the cap has flown off and gone";
  }
}

TEST_F(FinWallTest, LabelShowsTheHealthLeftAsMoney) {
  // Health goes 1500, then 1000, then 6. The label keeps two decimals for 1.50K but drops them for
  // an even 1K, and below a thousand it shows the plain number.
  FinWall& wall = PlaceWall(1500.0f, 100.0f);
  EXPECT_EQ(wall.WallHealthText->text(), "1.50K");
  HitWithStrength(wall, 500.0f);
  EXPECT_EQ(wall.WallHealthText->text(), "1K");
  HitWithStrength(wall, 994.0f);
  EXPECT_EQ(wall.WallHealthText->text(), "6");
  EXPECT_EQ(wall.WallHealth(), 6.0f);
  wall.Hit(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(wall.WallHealth(), 6.0f) << "a hit of no number changes nothing";
  struct Case {
    float set;
    float health;
    const char* text;
  };
  // Values past the upper limit, infinity included, are held at kMaxHealth, and negative ones at
  // 0. NaN needs care of its own: it fails every comparison, so a plain clamp would let it
  // through, but here it has to become 0.
  for (const Case c :
       {Case{1e12f, FinWall::kMaxHealth, "2.15B"},
        Case{std::numeric_limits<float>::infinity(), FinWall::kMaxHealth, "2.15B"},
        Case{-5.0f, 0.0f, "0"}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f, "0"}}) {
    SCOPED_TRACE(c.set);
    wall.SetWallHealth(c.set);
    EXPECT_EQ(wall.WallHealth(), c.health);
    EXPECT_EQ(wall.WallHealthText->text(), c.text);
  }
}

TEST_F(FinWallTest, BrokenWallSinksAndThrowsItsMoneyDownTheRoadForTheRunner) {
  FinWall& wall = PlaceWall(10.0f, 12.0f);
  engine::Transform& money = wall.WallMoney->transform();
  engine::Transform& tube = wall.HairColorTube->transform();
  // Both positions are copied before the break, because the transforms themselves move afterwards.
  const glm::vec3 moneyAt = money.position();
  const glm::vec3 tubeAt = tube.position();
  // The money is offered to the runner by hand while the wall is whole. She must leave it, or the
  // break later would have nothing to give.
  player->OnTriggerEnter(MoneyVolume(wall));
  EXPECT_EQ(currency->InGameMoney, 0.0f) << "money on a standing wall is not the runner's";
  ClearRecords();

  HitWithStrength(wall, 10.0f);
  EXPECT_FALSE(wall.standing());
  EXPECT_FALSE(Volume(wall).enabled());
  // Money and tube leave the wall at the break but keep their world positions. As children they
  // would sink with the wall and vanish when it is turned off.
  EXPECT_EQ(money.parent(), nullptr);
  EXPECT_EQ(money.position(), moneyAt);
  EXPECT_EQ(tube.parent(), nullptr);
  EXPECT_EQ(RunTally::Get(RunTally::Event::WallBroken), 1);
  // The second hit would break a wall of health 10 again, so a tally that stays at 1 shows that it
  // was ignored.
  HitWithStrength(wall, 10.0f);
  EXPECT_EQ(RunTally::Get(RunTally::Event::WallBroken), 1) << "a broken wall takes no hits";

  // The checks follow the sequence in time: the wall sinks and is turned off, the money lands down
  // the road, then the tube sinks. Each wait starts where the last ended, so they cannot be
  // reordered.
  RunSeconds(FinWall::kSinkSeconds);
  EXPECT_FALSE(wall.gameObject().activeSelf());
  EXPECT_EQ(ImpactVibrations(), 1);
  EXPECT_EQ(tube.position(), tubeAt) << "the tube stays where it stood";
  RunSeconds(FinWall::kMoneyHopSeconds);
  // The hop keeps the money's side position, sets its height to a fixed value and moves it ahead
  // by a fixed distance.
  EXPECT_EQ(money.position(),
            glm::vec3(moneyAt.x, FinWall::kMoneyLandY, moneyAt.z + FinWall::kMoneyLandAhead));
  EXPECT_EQ(money.localScale(), glm::vec3(FinWall::kMoneyScale));
  RunSeconds(FinWall::kTubeSinkSeconds);
  EXPECT_FLOAT_EQ(tube.position().y, FinWall::kTubeSunkY);
  EXPECT_TRUE(wall.HairColorTube->_completed) << "its wall was off long before the tube filled";

  // The runner, running on, runs through the landed money and picks it up.
  ASSERT_TRUE(RunUntil([&] { return !wall.WallMoney->activeSelf(); }));
  EXPECT_EQ(currency->InGameMoney, 30.0f);
  EXPECT_FALSE(body->isKinematic()) << "a broken wall does not stop her";
  EXPECT_EQ(wallHits.count, 0);
}

TEST_F(FinWallTest, MoneyIsTheRunnersFromTheMomentOfTheBreak) {
  FinWall& wall = PlaceWall(10.0f, 100.0f);
  HitWithStrength(wall, 10.0f);
  // No frame runs after the break, so the money has not hopped yet and can already be collected.
  player->OnTriggerEnter(MoneyVolume(wall));
  EXPECT_EQ(currency->InGameMoney, 30.0f);
}

TEST_F(FinWallTest, RunningIntoAStandingWallStopsTheRunAndWinsOnceAfterItsDelay) {
  // The wall is close and far too strong to break, so the runner reaches it by real physics and
  // not by a direct call.
  FinWall& wall = PlaceWall(1000.0f, 10.0f);
  ClearRecords();
  ASSERT_TRUE(RunUntil([&] { return body->isKinematic(); }));
  const float stoppedZ = player->transform().position().z;
  // Her volume meets the wall before her own position does, so she stops short of the wall's z.
  EXPECT_LT(stoppedZ, 10.0f);
  EXPECT_EQ(wallHits.count, 1);
  EXPECT_FALSE(player->canShoot);
  // A touched wall no longer counts as standing, just like a broken one, although its health is
  // untouched.
  EXPECT_FALSE(wall.standing());
  EXPECT_FALSE(Volume(wall).enabled());
  EXPECT_EQ(wall.WallHealth(), 1000.0f) << "a touched wall keeps its health";
  const auto plays = audio->CallsOf(engine::AudioCall::Kind::Play);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip->name(), "Hit");
  EXPECT_EQ(ImpactVibrations(), 1);
  EXPECT_TRUE(engine::Tweens::IsTweening(*wall.Wall)) << "the wall shakes";
  EXPECT_TRUE(engine::Tweens::IsTweening(*EX_CameraManager::Instance()->Camera));
  EXPECT_EQ(PlayerPrefs::GetFloat(PrefKeys::kHighScoreZ), stoppedZ);

  // The delay is split to catch the win on both sides: still in play 0.1 s early, won once the
  // rest has passed. The extra frame in each RunSeconds makes sure the sum reaches the delay.
  RunSeconds(FinWall::kWinDelaySeconds - 0.1f);
  EXPECT_EQ(manager->state, STATE::Play);
  RunSeconds(0.1f);
  EXPECT_EQ(manager->state, STATE::Win);
  EXPECT_EQ(player->transform().position().z, stoppedZ);
  // Two more seconds are 121 frames, time enough for a repeated win or touch to show in the
  // counters.
  RunSeconds(2.0f);
  EXPECT_EQ(wins.count, 1);
  EXPECT_EQ(wallHits.count, 1);
}

// A way of stopping the run. It is applied once the wall is already in place.
struct StoppedCase {
  const char* name;
  std::function<void()> stop;
};

TEST_F(FinWallTest, TouchesOnceTheRunHasStoppedChangeNothing) {
  const std::vector<StoppedCase> cases = {
      {"runner kinematic", [this] { body->SetIsKinematic(true); }},
      {"paused", [this] { SetState(STATE::Pause); }},
      {"won", [this] { SetState(STATE::Win); }},
  };
  float z = 100.0f;
  for (const StoppedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes what the previous case left behind, since a kinematic body or a finished state would
    // make the next case pass for the wrong reason.
    body->SetIsKinematic(false);
    SetState(STATE::Play);
    FinWall& wall = PlaceWall(50.0f, z += 20.0f);
    ClearRecords();
    // The stop follows the clearing and no frame runs afterwards, so the zeros below cover both
    // the stop and the touch.
    c.stop();
    wall.Interact();
    EXPECT_TRUE(wall.standing());
    EXPECT_TRUE(Volume(wall).enabled());
    EXPECT_EQ(Sounds(), 0u);
    EXPECT_EQ(haptics.calls().size(), 0u);
    EXPECT_EQ(Timers(), 0);
    EXPECT_EQ(wallHits.count, 0);
  }
}

TEST_F(FinWallTest, SecondWallTouchedInTheSameStepChangesNothing) {
  // Two walls over one another: the runner's volume enters both in one physics step.
  FinWall& first = PlaceWall(50.0f, 8.0f);
  FinWall& second = PlaceWall(50.0f, 8.0f);
  ClearRecords();
  ASSERT_TRUE(RunUntil([&] { return body->isKinematic(); }));
  // Either wall may be reached first, so the checks ask only that exactly one was touched, not
  // which.
  EXPECT_NE(first.standing(), second.standing());
  EXPECT_TRUE(Volume(first).enabled() || Volume(second).enabled());
  EXPECT_EQ(Sounds(), 1u);
  EXPECT_EQ(ImpactVibrations(), 1);
  // One timer means one pending win. A second touch would have queued another.
  EXPECT_EQ(Timers(), 1);
  EXPECT_EQ(wallHits.count, 1);
  EXPECT_NE(engine::Tweens::IsTweening(*first.Wall), engine::Tweens::IsTweening(*second.Wall));
}

TEST_F(FinWallTest, HighScoreOnlyRises) {
  constexpr float kRunnerZ = 50.0f;
  struct Case {
    float stored;
    float after;
  };
  float z = 100.0f;
  // The runner stands at 50, so a stored 30 rises to 50 while 80 stays. NaN compares false with
  // everything and infinity could never be beaten, so both must count as no score and give way to
  // 50.
  for (const Case c :
       {Case{0.0f, kRunnerZ}, Case{30.0f, kRunnerZ}, Case{80.0f, 80.0f}, Case{kRunnerZ, kRunnerZ},
        Case{std::numeric_limits<float>::quiet_NaN(), kRunnerZ},
        Case{std::numeric_limits<float>::infinity(), kRunnerZ}}) {
    SCOPED_TRACE(c.stored);
    // The touch in the previous round stopped her, and a kinematic runner's touches do nothing.
    body->SetIsKinematic(false);
    PlayerPrefs::SetFloat(PrefKeys::kHighScoreZ, c.stored);
    // The wall comes before the runner is moved, because placing it runs a frame that could carry
    // her off 50. Interact then follows at once, so the exact comparison holds.
    FinWall& wall = PlaceWall(50.0f, z += 20.0f);
    player->transform().SetPosition({0.0f, 0.0f, kRunnerZ});
    wall.Interact();
    EXPECT_EQ(PlayerPrefs::GetFloat(PrefKeys::kHighScoreZ), c.after);
  }
}

TEST_F(FinWallTest, HighScoreFlagRisesShortlyAfterATouchUnlessItIsUp) {
  engine::GameObject& road = scene().CreateGameObject("LevelEnd");
  auto& levelEnd = road.AddComponent<LevelEnd>();
  // Only its flag counts here: the road it would build stays unbuilt.
  levelEnd.SetEnabled(false);
  engine::GameObject& flag = scene().CreateGameObject("HighScoreFlag", &road.transform());
  levelEnd.HighScoreFlag = flag;
  manager->levelEnd = levelEnd;
  for (const bool upAlready : {false, true}) {
    SCOPED_TRACE(upAlready);
    body->SetIsKinematic(false);
    flag.SetActive(upAlready);
    // An x of 3 marks where the flag was put. A flag that rises is moved off it, while one that
    // was already up has to keep it.
    flag.transform().SetPosition({3.0f, 0.0f, 0.0f});
    FinWall& wall = PlaceWall(50.0f, upAlready ? 140.0f : 120.0f);
    wall.Interact();
    EXPECT_EQ(flag.activeSelf(), upAlready) << "not at once";
    RunSeconds(FinWall::kHighScoreFlagDelay);
    EXPECT_TRUE(flag.activeSelf());
    EXPECT_EQ(flag.transform().position().x == 3.0f, upAlready) << "a flag that is up stays put";
  }
}

TEST_F(FinWallTest, SpaceKeyHitsEveryStandingWall) {
  FinWall& standing = PlaceWall(1000.0f, 100.0f);
  FinWall& other = PlaceWall(1000.0f, 120.0f);
  FinWall& broken = PlaceWall(1.0f, 140.0f);
  HitWithStrength(broken, 1.0f);
  // Clears the break just made, so a tally of 0 at the end shows that the key did not break the
  // broken wall a second time.
  RunTally::Reset();
  input.PressKey(engine::KeyCode::Space);
  RunFrames(1);
  input.ReleaseKey(engine::KeyCode::Space);
  RunFrames(1);
  // The key's hit gains BulletDamage like a shot. The key is held for one frame, and the loss of a
  // single hit shows that one press counts once.
  const float left = 1000.0f - (FinWall::kDeveloperHit + stats->BulletDamage());
  EXPECT_EQ(standing.WallHealth(), left);
  EXPECT_EQ(other.WallHealth(), left);
  EXPECT_EQ(RunTally::Get(RunTally::Event::WallBroken), 0);
}

TEST_F(FinWallTest, RoadOfWallsUnderFireAllocatesNothingInSteadyState) {
  std::vector<FinWall*> walls;
  for (int i = 0; i < 16; ++i) {
    // The volleys add up to 120 frames of 3 hits of 12345, about 4.4 million. Against a health of
    // 2 billion no wall can break, so no break effects enter the measurement.
    walls.push_back(&PlaceWall(2e9f, 15.0f + 10.0f * static_cast<float>(i)));
  }
  // The runner stands well short of the road.
  SetState(STATE::Pause);
  body->SetVelocity({});
  // A volley's worth of hits on every wall each frame, each changing its label.
  const auto volley = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      for (FinWall* wall : walls) {
        for (int shot = 0; shot < 3; ++shot) HitWithStrength(*wall, 12345.0f);
      }
      RunFrames(1);
    }
  };
  // Warm-up: buffers and pools may grow here, so that the second volley shows only the steady
  // state.
  volley(60);
  const std::uint64_t before = AllocationCounter::count();
  volley(60);
  EXPECT_EQ(AllocationCounter::count() - before, 0u);
  for (const FinWall* wall : walls) EXPECT_TRUE(wall->standing());
}

}  // namespace
}  // namespace game
