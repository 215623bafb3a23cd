/*
 * Lets a bot play the real game scene through scripted input and judges it by where the runner
 * goes, what the run tally counts and what is logged. BotTest builds the scene with the bot and a
 * run report. Further fixtures save money first, or write a small level to a temporary asset
 * folder before loading. Tests then run frames until a distance or state is reached, within a
 * frame limit, and check the outcome. Preferences, asset root and tally are shared state, so the
 * order of setup and loading matters.
 */
#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptedInput.h"
#include "game/analytics/RunReport.h"
#include "game/combat/GateBehaviour.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/EX_GameManager.h"
#include "game/core/RunTally.h"
#include "game/core/SceneContract.h"
#include "game/economy/EX_CurrencyManager.h"
#include "game/economy/EX_IncrementalManager.h"
#include "game/runner/PlayerController.h"
#include "game/scene/GameScene.h"
#include "tests/game/core/GameSceneTest.h"
#include "tests/support/TempDirectory.h"

namespace game {
namespace {

// The whole game scene, played by the bot, with the run's report.
class BotTest : public testing::GameSceneTest {
 protected:
  // The scene goes first: the bot lifts its finger from the input it is given when its scene
  // goes, and that input is a member of this fixture.
  ~BotTest() override {
    // The report test has already shut the application down when it gets here, so Shutdown has to
    // bear a second call.
    app->Shutdown();
    app->SetInputSource(nullptr);
  }
  void LoadWithBot() {
    // The builder captures the fixture and runs again on a reload, so a rebuilt scene gets its bot
    // and report as well. Both are added after the game scene is in place.
    app->LoadScene([this](engine::Scene& s) {
      BuildGameScene(s);
      AutoPlayer::AddTo(s, bot);
      RunReport::AddTo(s, reportFile());
    });
  }
  std::filesystem::path reportFile() const { return dataDirectory.path() / "report.json"; }

  engine::ScriptedInput bot;
};

// Level 1.
class AutoPlayTest : public BotTest {
 protected:
  // Loading happens before the test body, so anything the scene build must see has to be set up in
  // a fixture constructor, or be followed by a reload.
  AutoPlayTest() { LoadWithBot(); }
};

TEST_F(AutoPlayTest, BotStartsPlayAndWeavesDownTheTrackShooting) {
  // Captures from here on, so errors in any of the 720 frames below are counted.
  engine::LogCapture log;
  float minX = 0.0f;
  float maxX = 0.0f;
  for (int frame = 0; frame < 12 * 60; ++frame) {
    RunFrames(1);
    const float x = EX_GameManager::Instance()->player->transform().position().x;
    // Both extremes start at the middle of the road, so a bot that keeps to one side fails one of
    // the two limits.
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
  }
  const EX_GameManager* manager = EX_GameManager::Instance();
  EXPECT_EQ(manager->state, EX_GameManager::STATE::Play);
  EXPECT_GT(manager->player->transform().position().z, 60.0f);
  EXPECT_LT(minX, -2.0f);
  EXPECT_GT(maxX, 2.0f);
  EXPECT_GT(RunTally::Get(RunTally::Event::ShotFired), 5);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Money saved from earlier levels: the bot spends it in the shop, most helpful first, and
// then plays.
class AutoPlayShopTest : public BotTest {
 protected:
  AutoPlayShopTest() {
    // Saved before the load, so that the money is already there when the scene is built.
    engine::PlayerPrefs::SetFloat(PrefKeys::kCurrency, 260.0f);
    LoadWithBot();
  }
};

TEST_F(AutoPlayShopTest, BotBuysWhatItCanAffordBeforeItPlays) {
  RunFrames(3 * 60);
  EX_IncrementalManager& shop = *EX_IncrementalManager::Instance();
  const Incremental& fireRate = *shop.FindIncremental(EX_IncrementalManager::kFireRate);
  EXPECT_GE(fireRate.level, 1) << "the first wish";
  // Whatever the bot could still pay for would cost no more than this, so each item with a button
  // must now cost more. Items without a button are passed over, as they are not on offer in the
  // shop.
  const float left = EX_CurrencyManager::Instance()->Money();
  EXPECT_LT(left, 260.0f);
  for (const Incremental& record : shop.IncrementalList) {
    if (shop.HasButton(record.ID)) {
      EXPECT_GT(record.currentCost, left) << record.ID << ": affordable and not bought";
    }
  }
  EXPECT_EQ(EX_GameManager::Instance()->state, EX_GameManager::STATE::Play);
}

TEST_F(AutoPlayTest, ReportIsWrittenAtQuitWithEveryField) {
  RunFrames(120);
  // Shutting down is what makes the report appear, so the file is opened after it.
  app->Shutdown();
  std::ifstream file(reportFile());
  ASSERT_TRUE(file.good());
  const nlohmann::json report = nlohmann::json::parse(file);
  for (const char* field :
       {"level", "state", "frames", "gameSeconds", "playerZ", "shotsFired", "bulletsHit",
        "gatesPassed", "obstaclesHit", "wallsBroken", "hairCollected", "hairHandedOut",
        "messyHairCombed", "inGameMoney", "balance", "highScoreZ", "errors"}) {
    EXPECT_TRUE(report.contains(field)) << field;
  }
  EXPECT_EQ(report["level"], 1);
  EXPECT_EQ(report["state"], "Play");
  // Equal to the frames run above, so loading the scene must not count as a frame.
  EXPECT_EQ(report["frames"], 120);
  EXPECT_GT(report["playerZ"].get<float>(), 2.0f);
  // Every name the scene uses is wired: nothing was reported along the way.
  EXPECT_EQ(report["errors"], 0);
}

// A short level of choices: two pairs of gates, the right one of each worth more, and a wall
// across the right half of the road between them.
constexpr std::string_view kRoadOfChoices = R"({"version": 1,
  "track": {"length": 200, "width": 10},
  "objects": [
    {"kind": "Gate", "position": [-2.5, 0, 40],
     "settings": {"name": "Negative", "type": "damage", "value": -10, "neighbours": "Positive"}},
    {"kind": "Gate", "position": [2.5, 0, 40],
     "settings": {"name": "Positive", "type": "fireRate", "value": 10, "neighbours": "Negative"}},
    {"kind": "Obstacle", "position": [2.5, 0, 60], "settings": {"model": "wall", "width": 5}},
    {"kind": "Gate", "position": [-2.5, 0, 85],
     "settings": {"name": "Locked", "locked": true, "lockValue": 100000, "neighbours": "Triple"}},
    {"kind": "Gate", "position": [2.5, 0, 85],
     "settings": {"name": "Triple", "type": "triple", "neighbours": "Locked"}},
    {"kind": "FinishLine", "position": [0, 0, 160]}
  ]})";

// Three pairs of gates, each with a right gate that looks better than the left as it stands:
// a lock a few hits open, a lock no volley opens, and a limited gate that creeps up a quarter
// at every hit against a gate that grows by the hit's strength.
constexpr std::string_view kRoadOfLocks = R"({"version": 1,
  "track": {"length": 260, "width": 10},
  "objects": [
    {"kind": "Gate", "position": [-2.5, 0, 50],
     "settings": {"name": "Plain", "type": "fireRate", "value": 5, "neighbours": "Openable"}},
    {"kind": "Gate", "position": [2.5, 0, 50],
     "settings": {"name": "Openable", "type": "fireRate", "value": 20, "locked": true,
                  "lockValue": 3, "neighbours": "Plain"}},
    {"kind": "Gate", "position": [-2.5, 0, 110],
     "settings": {"name": "Fallback", "type": "fireRate", "value": 5, "neighbours": "TooStrong"}},
    {"kind": "Gate", "position": [2.5, 0, 110],
     "settings": {"name": "TooStrong", "type": "fireRate", "value": 40, "locked": true,
                  "lockValue": 100000, "neighbours": "Fallback"}},
    {"kind": "Gate", "position": [-2.5, 0, 170],
     "settings": {"name": "Growing", "type": "fireRate", "value": 6, "neighbours": "Creeping"}},
    {"kind": "Gate", "position": [2.5, 0, 170],
     "settings": {"name": "Creeping", "type": "fireRate", "value": 8, "limited": true,
                  "limitValue": 0.25, "neighbours": "Growing"}},
    {"kind": "FinishLine", "position": [0, 0, 230]}
  ]})";

// A short run onto a finish road of two weak walls before a strong one.
constexpr std::string_view kShortFinish = R"({"version": 1,
  "track": {"length": 20, "width": 10},
  "objects": [{"kind": "LevelEnd", "position": [0, 0, 20]}]})";

// Messy hair off to the left, a hair machine off to the right and the station it rides to.
constexpr std::string_view kRoadOfHair = R"({"version": 1,
  "track": {"length": 200, "width": 10},
  "objects": [
    {"kind": "MessyHair", "position": [-3, 0, 35], "settings": {"health": 4}},
    {"kind": "HairMachine", "position": [3, 0, 70], "settings": {"value": 0}},
    {"kind": "PhaseStation", "position": [0, 0, 100], "settings": {"conveyorLength": 50}},
    {"kind": "FinishLine", "position": [0, 0, 160]}
  ]})";

// Plays a level given as text in place of the shipped one, by pointing the resource root at a
// temporary folder. Derived fixtures differ just in the road they pass.
class AutoPlayRoadTest : public BotTest {
 protected:
  // The order matters: both files must exist before the root is switched, and the root must be
  // switched before the scene is built from it.
  explicit AutoPlayRoadTest(std::string_view level = kRoadOfChoices) {
    std::filesystem::create_directories(assets.path() / "levels");
    // The stream is a temporary that closes at the end of this statement, so the level is fully
    // written before it is loaded.
    std::ofstream(assets.path() / "levels" / "Level_1.json") << level;
    // The new root replaces the shipped assets, so the game's settings have to be copied in beside
    // the level.
    std::filesystem::copy_file(std::filesystem::path(SNAKELOCKS_ASSETS_DIR) / "game.json",
                               assets.path() / "game.json");
    engine::Resources::SetRoot(assets.path());
    LoadWithBot();
  }
  // Puts back the root, which is global, so that later tests do not look in a folder that is about
  // to be deleted. This runs before ~BotTest, with the scene still up.
  ~AutoPlayRoadTest() override { engine::Resources::SetRoot({}); }

  engine::testing::TempDirectory assets;
};

// The wall is 5 wide and centred on x = 2.5, so it fills x from 0 to 5. The good gates lie on that
// same side at z 40 and 85, so the bot has to go right, swing left at z 60 and come back right.
TEST_F(AutoPlayRoadTest, BotTakesTheBetterGateOfEachPairAndRunsAroundTheWallBetween) {
  engine::LogCapture log;
  // The tally is shared by all runs in the process, so it is cleared before the counts that
  // matter.
  RunTally::Reset();
  RunFrames(1);
  // A name that is not in the level gives an empty Ref, and the ASSERT below stops the test before
  // one is used.
  const auto gate = [this](std::string_view name) {
    const engine::GameObject* object = scene().Find(name);
    return object != nullptr ? engine::Ref<GateBehaviour>(*object->GetComponent<GateBehaviour>())
                             : engine::Ref<GateBehaviour>();
  };
  const engine::Ref<GateBehaviour> positive = gate("Positive");
  const engine::Ref<GateBehaviour> triple = gate("Triple");
  ASSERT_TRUE(positive && triple);
  const auto runnerZ = [] { return EX_GameManager::Instance()->player->transform().position().z; };
  // Stops past the second pair at z 85, or after 1800 frames if the runner gets stuck; the ASSERT
  // that follows tells the two apart.
  for (int frame = 0; frame < 30 * 60 && runnerZ() < 100.0f; ++frame) RunFrames(1);

  ASSERT_GE(runnerZ(), 100.0f);
  EXPECT_EQ(RunTally::Get(RunTally::Event::GatePassed), 2);
  EXPECT_TRUE(positive->closed());
  EXPECT_TRUE(triple->closed());
  EXPECT_GT(PlayerStatManager::Instance()->GateFireRateValue, 0.0f);
  EXPECT_EQ(RunTally::Get(RunTally::Event::ObstacleHit), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

class AutoPlayLockTest : public AutoPlayRoadTest {
 protected:
  AutoPlayLockTest() : AutoPlayRoadTest(kRoadOfLocks) {}
};

TEST_F(AutoPlayLockTest, BotShootsOpenTheLocksItCanAndJudgesGatesByWhatShotsMakeOfThem) {
  // Four bullets a second: about ten land on a gate from the bullets' reach to it.
  engine::PlayerPrefs::SetFloat(PrefKeys::kBaseFireRate, 4.0f);
  engine::LogCapture log;
  // The fire rate is stored before the first frame is run, so the whole run is played with it.
  RunFrames(1);
  const auto gate = [this](std::string_view name) {
    // The result is not checked for null, so the names used must exist in kRoadOfLocks. Gates are
    // looked up again after she has passed them, so they must still be in the scene then.
    return scene().Find(name)->GetComponent<GateBehaviour>();
  };
  const GateBehaviour* openable = gate("Openable");
  const GateBehaviour* tooStrong = gate("TooStrong");
  // The z of each pair and the gate to be taken there. At the third, ten hits bring Creeping from
  // 8 to 8 + 10 * 0.25 = 10.5, while hits of strength 1 would bring Growing from 6 to 16, so the
  // gate with the lower starting value wins.
  const struct {
    float z;
    std::string_view taken;
  } pairs[] = {{50.0f, "Openable"}, {110.0f, "Fallback"}, {170.0f, "Growing"}};
  const engine::Transform& runner = EX_GameManager::Instance()->player->transform();
  for (const auto& pair : pairs) {
    // Stops on the first frame at or past the pair, while the runner is still beside the gate she
    // took. The limit of 1800 frames starts afresh for each pair.
    for (int frame = 0; frame < 30 * 60 && runner.position().z < pair.z; ++frame) RunFrames(1);
    ASSERT_GE(runner.position().z, pair.z);
    // Compares sides of the road and not exact positions; an x of exactly 0 counts as left.
    EXPECT_EQ(runner.position().x > 0.0f, gate(pair.taken)->transform().position().x > 0.0f)
        << "at z " << pair.z << " the runner is at x " << runner.position().x << ", not through "
        << pair.taken;
  }
  EXPECT_FALSE(openable->isLockedGate) << "shot open before she got there";
  EXPECT_TRUE(tooStrong->isLockedGate);
  // A floor built from the starting values of the three gates taken: 31 * 2.5 = 77.5. Hits on the
  // way can raise a gate's value, so more is allowed.
  EXPECT_GE(PlayerStatManager::Instance()->GateFireRateValue, (20.0f + 5.0f + 6.0f) * 2.5f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

class AutoPlayHairTest : public AutoPlayRoadTest {
 protected:
  AutoPlayHairTest() : AutoPlayRoadTest(kRoadOfHair) {}
};

// The hair is at x = -3 and the machine at x = 3, so both counts need the bot to cross the road
// between z 35 and z 70. The hair collected at the machine must then be handed out at the station
// at z 100.
TEST_F(AutoPlayHairTest, BotCombsTheMessyHairAndTakesTheMachinesLockToTheStation) {
  engine::LogCapture log;
  RunTally::Reset();
  const auto runnerZ = [] { return EX_GameManager::Instance()->player->transform().position().z; };
  // The goal of z 120 lies beyond the station, so a run that is held there for good uses up its
  // 2400 frames and fails the ASSERT.
  for (int frame = 0; frame < 40 * 60 && runnerZ() < 120.0f; ++frame) RunFrames(1);

  ASSERT_GE(runnerZ(), 120.0f) << "the station let the run go on";
  EXPECT_EQ(RunTally::Get(RunTally::Event::MessyHairCombed), 1);
  EXPECT_EQ(RunTally::Get(RunTally::Event::HairCollected), 1);
  EXPECT_EQ(RunTally::Get(RunTally::Event::HairHandedOut), 1);
  EXPECT_GT(EX_GameManager::Instance()->currentXp, 0.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

class AutoPlayFinishTest : public AutoPlayRoadTest {
 protected:
  AutoPlayFinishTest() : AutoPlayRoadTest(kShortFinish) {}
};

TEST_F(AutoPlayFinishTest, BotBreaksTheWallsItCanPicksUpTheirMoneyAndIsPaidForIt) {
  // The fixture has already loaded the scene, so the new wall strengths need the reload below to
  // take effect.
  engine::PlayerPrefs::SetString(PrefKeys::kLevelEndWallHealths, "1, 1, 1000000");
  Reload();
  RunTally::Reset();
  engine::LogCapture log;
  // Fetched after the reload, because a pointer taken earlier would belong to the scene that was
  // replaced.
  const EX_GameManager* manager = EX_GameManager::Instance();
  for (int frame = 0; frame < 30 * 60 && manager->state != EX_GameManager::STATE::Win; ++frame) {
    RunFrames(1);
  }
  ASSERT_EQ(manager->state, EX_GameManager::STATE::Win);
  // The first two walls have a health of 1 and give way; the third, at 1000000, holds and ends the
  // run, which still counts as a win.
  EXPECT_EQ(RunTally::Get(RunTally::Event::WallBroken), 2);
  const EX_CurrencyManager& currency = *EX_CurrencyManager::Instance();
  EXPECT_EQ(currency.InGameMoney, 60.0f);
  // The money picked up is not in the balance at the moment of the win, so 120 more frames are run
  // for it to be paid in.
  RunFrames(2 * 60);
  // The whole balance is compared with the payout, so the run must start with no saved money.
  EXPECT_FLOAT_EQ(currency.Money(), 60.0f * currency.IncomeMultiplier());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace game
