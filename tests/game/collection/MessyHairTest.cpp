/*
 * Checks how combable hair turns bullet damage into experience, from the hit to the payment on the
 * dress bar. A hit lowers the health and the comb and collects damage; full shares of that damage
 * release bursts of pooled orbs, which fly to the dress icon and raise currentXp on arrival. The
 * tests therefore hit, run frames for the flight, and only then read what was paid. A second
 * fixture places the hair through level files and checks its settings.
 */
#include "game/collection/CollectalbeMessyHair.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/collection/CollectionKinds.h"
#include "game/collection/MessyHairModel.h"
#include "game/collection/XPParticle.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/EX_TimeManager.h"
#include "game/core/RunTally.h"
#include "game/feedback/ObjectPool.h"
#include "tests/game/core/LevelFileTest.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GameParts.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The game's messy hair ahead of a camera, with the shooting parts, the orbs' pool row, a
// screen canvas with a dress icon and a dress bar far from its first threshold. Max health
// 50, 10 shares, 10 experience: a share is 5 damage and 1 experience.
class MessyHairTest : public testing::GameTest {
 protected:
  MessyHairTest() {
    engine::PlayerPrefs::DeleteAll();
    app->LoadScene([this](engine::Scene& s) { Build(s); });
    RunFrames(1);
  }

  void Build(engine::Scene& s) {
    game = &testing::BuildShootingParts(s);
    s.CreateGameObject("TimeManager").AddComponent<EX_TimeManager>();
    s.FindObjectOfType<ObjectPool>()->objectsToPool.push_back(
        {XPParticle::Template(), XPParticle::kPoolSize});
    canvas = &engine::UiBuilder(s).Canvas("Canvas");
    game->canvas = canvas->rectTransform();
    icon = &engine::UiBuilder(canvas->transform())
                .Image("DressIcon", {.anchor = {0.8f, 0.9f}, .size = glm::vec2(120.0f)});
    game->currentDressIcon = *icon;
    game->dressEvolveXps = {1000.0f};
    game->LoadDressFillBar(0.0f);
    camera = &s.CreateGameObject("Camera").AddComponent<engine::Camera>();
    camera->transform().SetPosition({0.0f, 6.0f, 0.0f});
    camera->transform().LookAt({0.0f, 2.0f, 12.0f});
    hair = &MessyHairModel::Build(s, MessyHairModel::MakeLook());
    hair->transform().SetPosition({1.0f, 0.0f, 12.0f});
    // Set while the scene is being built, ahead of the fixture's first frame. Tests that change
    // these fields later call LoadMaxHealth(0) afterwards to bring the derived values up to date.
    hair->_maxHealth = 50.0f;
    hair->_maxXp = 10.0f;
    hair->_progressDivide = 10;
  }

  // Frames until at least the seconds of game time have passed.
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::ceil(seconds * 60.0f)) + 1); }
  // A hit worth strength in all, the stats' bullet damage included.
  void Comb(float strength) { hair->Hit(strength - PlayerStatManager::Instance()->BulletDamage()); }
  // Orbs in flight: each burst's are all out 0.15 s after its hit, and none has arrived yet.
  int OrbsOfHit(float strength) {
    // Counts the orbs of the whole scene, so those of an earlier hit must have arrived first. The
    // loops that call this run another 0.8 s before they hit again.
    Comb(strength);
    RunSeconds(0.2f);
    return static_cast<int>(scene().FindObjectsOfType<XPParticle>().size());
  }
  float CombY() const { return hair->_hairComb->localPosition().y; }
  // Experience that reached the dress bar.
  float Paid() const { return game->currentXp; }
  // A burst has three or four orbs, so two bursts give 6 to 8 and no burst gives exactly 0. From
  // three bursts on the ranges touch: 12 orbs fit three or four.
  void ExpectBursts(int orbs, int bursts) {
    EXPECT_GE(orbs, 3 * bursts);
    EXPECT_LE(orbs, 4 * bursts);
  }

  EX_GameManager* game;
  engine::Canvas* canvas;
  engine::Image* icon;
  engine::Camera* camera;
  CollectalbeMessyHair* hair;
};

TEST_F(MessyHairTest, TwentyFiveHitsOfTwoGiveABurstPerShareAndCombItOutToTheBottom) {
  // With 5 damage a share, hits of 2 release a burst when the running total reaches or passes a
  // multiple of 5: hit 3 brings 6 and leaves 1 over, hit 5 brings 10 and leaves nothing.
  const std::set<int> burstHits = {3, 5, 8, 10, 13, 15, 18, 20, 23, 25};
  for (int hit = 1; hit <= 25; ++hit) {
    SCOPED_TRACE(hit);
    const float paidBefore = Paid();
    const float combBefore = CombY();
    const int orbs = OrbsOfHit(2.0f);
    RunSeconds(0.8f);
    // The comb drops 2.5 / 50 = 0.05 for a point of damage, hence 0.1 for a hit of 2 and the whole
    // travel after 25 hits.
    EXPECT_NEAR(CombY(), combBefore - 0.1f, 1e-4f);
    const int bursts = burstHits.contains(hit) ? 1 : 0;
    ExpectBursts(orbs, bursts);
    EXPECT_NEAR(Paid() - paidBefore, static_cast<float>(bursts), 1e-4f);
  }
  EXPECT_NEAR(Paid(), 10.0f, 1e-4f);
  EXPECT_NEAR(CombY(), -CollectalbeMessyHair::kCombTravel, 1e-4f);
  EXPECT_EQ(hair->_currentHealth, 0.0f);
  EXPECT_TRUE(hair->_completed);
}

// 12 damage holds two shares of 5, and the 2 left over wait in _remainingXp for the next hit. The
// shares pay 1 experience each, and the text shows 50 - 12 = 38.
TEST_F(MessyHairTest, OneHitOfTwelveGivesTwoBurstsAndCarriesTwoOver) {
  ExpectBursts(OrbsOfHit(12.0f), 2);
  EXPECT_FLOAT_EQ(hair->_remainingXp, 2.0f);
  RunSeconds(0.8f);
  EXPECT_NEAR(Paid(), 2.0f, 1e-4f);
  EXPECT_EQ(hair->_healthText->text(), "38");
}

TEST_F(MessyHairTest, TheLastHitStopsTheCombCountsInFullAndLaterHitsChangeNothing) {
  RunTally::Reset();
  // 47 damage makes nine shares and leaves 2 over. The next 5 make that 7, one more share with 2
  // left; had that hit been cut to the 3 health remaining, the rest would be 0.
  Comb(47.0f);
  EXPECT_FLOAT_EQ(hair->_currentHealth, 3.0f);
  Comb(5.0f);
  EXPECT_EQ(hair->_currentHealth, 0.0f);
  EXPECT_FLOAT_EQ(hair->_remainingXp, 2.0f) << "all 5 counted: 47 + 5 is ten shares and 2";
  EXPECT_TRUE(hair->_completed);
  EXPECT_TRUE(hair->_starParticles->activeSelf());
  EXPECT_EQ(hair->_healthText->text(), "0");
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(CombY(), -CollectalbeMessyHair::kCombTravel);

  // The hair is already completed, so this hit must not alter health, rest, comb, payment or
  // tally. The run after it also gives the delayed sinking time to end.
  Comb(30.0f);
  RunSeconds(0.8f);
  EXPECT_EQ(hair->_currentHealth, 0.0f);
  EXPECT_FLOAT_EQ(hair->_remainingXp, 2.0f);
  EXPECT_FLOAT_EQ(CombY(), -CollectalbeMessyHair::kCombTravel);
  EXPECT_NEAR(Paid(), 10.0f, 1e-4f);
  EXPECT_NEAR(hair->transform().position().y, CollectalbeMessyHair::kSunkY, 1e-4f)
      << "sunk 1 s after the combing, over 0.2 s";
  EXPECT_EQ(RunTally::Get(RunTally::Event::MessyHairCombed), 1);
}

TEST_F(MessyHairTest, TouchedItSinksAfterAFifthOfASecondAndStillTakesHits) {
  hair->Interact();
  // Ends before the delay of 0.2 s is over, so the hair must not have moved yet. The next run
  // covers the rest of the delay and the sinking.
  RunSeconds(0.15f);
  EXPECT_EQ(hair->transform().position().y, 0.0f);
  RunSeconds(0.3f);
  EXPECT_NEAR(hair->transform().position().y, CollectalbeMessyHair::kSunkY, 1e-4f);
  Comb(10.0f);
  EXPECT_FLOAT_EQ(hair->_currentHealth, 40.0f);
}

// A level adds 5 to the maximum: LoadMaxHealth(3) gives 50 + 15 = 65 and two calls of
// IncreaseMaxHealth give 60, while a negative level adds nothing.
TEST_F(MessyHairTest, UpgradesRaiseTheMaxHealthAndRefillIt) {
  struct Case {
    const char* name;
    std::function<void(CollectalbeMessyHair&)> upgrade;
    float maxHealth;
  };
  const std::vector<Case> cases = {
      {"LoadMaxHealth(0)", [](CollectalbeMessyHair& h) { h.LoadMaxHealth(0); }, 50.0f},
      {"LoadMaxHealth(-1)", [](CollectalbeMessyHair& h) { h.LoadMaxHealth(-1); }, 50.0f},
      {"LoadMaxHealth(3)", [](CollectalbeMessyHair& h) { h.LoadMaxHealth(3); }, 65.0f},
      {"IncreaseMaxHealth twice",
       [](CollectalbeMessyHair& h) {
         h.IncreaseMaxHealth();
         h.IncreaseMaxHealth();
       },
       60.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // LoadMaxHealth adds to what _maxHealth holds, so the base is put back for each case. The hit
    // of 12 then leaves 38, which makes the refill by the upgrade visible.
    hair->_maxHealth = 50.0f;
    hair->LoadMaxHealth(0);
    Comb(12.0f);
    c.upgrade(*hair);
    EXPECT_FLOAT_EQ(hair->_maxHealth, c.maxHealth);
    EXPECT_FLOAT_EQ(hair->_currentHealth, c.maxHealth);
    EXPECT_FLOAT_EQ(hair->_xpTreshold, c.maxHealth / 10.0f);
    EXPECT_FLOAT_EQ(hair->_hariCombDownTreshold, 2.5f / c.maxHealth);
    EXPECT_EQ(hair->_healthText->text(), std::to_string(static_cast<int>(c.maxHealth)));
  }
}

TEST_F(MessyHairTest, HealthOrSharesThatCannotPlayCountAsTheSmallestThatDoes) {
  struct Case {
    float maxHealth;
    int divide;
    float maxXp;
  };
  const std::vector<Case> cases = {
      {0.0f, 10, 10.0f}, {-1.0f, 10, 10.0f}, {kNaN, 10, 10.0f}, {kInfinity, 10, 10.0f},
      {50.0f, 0, 10.0f}, {50.0f, -3, 10.0f}, {50.0f, 10, kNaN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.maxHealth << " / " << c.divide << ", xp " << c.maxXp);
    hair->_maxHealth = c.maxHealth;
    hair->_progressDivide = c.divide;
    hair->_maxXp = c.maxXp;
    // The case before left the hair combed out, and completed hair ignores hits. The rest is
    // cleared too, or it could add a share to this case.
    hair->_completed = false;
    hair->_remainingXp = 0.0f;
    hair->LoadMaxHealth(0);
    EXPECT_GE(hair->_maxHealth, CollectalbeMessyHair::kSmallestMaxHealth);
    EXPECT_TRUE(std::isfinite(hair->_maxHealth));
    EXPECT_GE(hair->_progressDivide, CollectalbeMessyHair::kSmallestDivide);
    for (const float derived : {hair->_xp, hair->_xpTreshold, hair->_hariCombDownTreshold}) {
      EXPECT_TRUE(std::isfinite(derived));
    }
    const float paidBefore = Paid();
    EXPECT_LE(OrbsOfHit(hair->_maxHealth), 4 * CollectalbeMessyHair::kMostBurstsPerHit);
    RunSeconds(0.8f);
    EXPECT_TRUE(hair->_completed);
    EXPECT_TRUE(std::isfinite(Paid()));
    // The whole _maxXp is paid even when the number of shares had to be corrected; a NaN amount
    // pays nothing.
    EXPECT_NEAR(Paid() - paidBefore, std::isnan(c.maxXp) ? 0.0f : c.maxXp, 1e-3f);
  }
}

// 100 damage on 50 health counts in full: 20 shares of 1 experience, twice _maxXp. With five
// bursts shown, a burst carries four shares on average.
TEST_F(MessyHairTest, AHitOfManySharesShowsAtMostFiveBurstsThatPayThemAll) {
  ExpectBursts(OrbsOfHit(100.0f), CollectalbeMessyHair::kMostBurstsPerHit);
  RunSeconds(0.8f);
  EXPECT_NEAR(Paid(), 20.0f, 1e-3f) << "twenty shares of 5 damage";
}

TEST_F(MessyHairTest, AnOrbSpringsUpAtTheCombOnTheCanvasAndPaysAtTheIcon) {
  const glm::vec3 comb = hair->_hairComb->position();
  XPParticle* orb = XPParticle::Spawn(XPParticle::Template().get(), comb, 3.0f);
  ASSERT_NE(orb, nullptr);
  EXPECT_EQ(orb->transform().parent(), &canvas->transform());
  // Headless, the screen is 540 x 960: half the canvas's reference resolution.
  const glm::vec2 screen(camera->WorldToScreenPoint(comb));
  const glm::vec2 placed(orb->transform().position());
  EXPECT_NEAR(placed.x, screen.x * 2.0f, 1e-2f);
  EXPECT_NEAR(placed.y, screen.y * 2.0f, 1e-2f);

  RunSeconds(0.6f);
  // Nothing is paid on the way. The payment, the return to the pool and the arrival burst all fall
  // in the short run that follows.
  EXPECT_EQ(Paid(), 0.0f);
  RunSeconds(0.15f);
  EXPECT_FLOAT_EQ(Paid(), 3.0f);
  EXPECT_FALSE(orb->gameObject().activeSelf()) << "back in the pool";
  const engine::GameObject* burst = scene().Find("uiParticle");
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform().parent(), &icon->transform());
  EXPECT_EQ(burst->transform().localPosition(), glm::vec3(0.0f));
  EXPECT_EQ(burst->transform().localScale(), glm::vec3(XPParticle::kArrivalBurstScale));
  const auto plays = audio->CallsOf(engine::AudioCall::Kind::Play);
  ASSERT_FALSE(plays.empty());
  EXPECT_EQ(plays.back().clip->name(), "Pop");  // the "XP" sound
}

TEST_F(MessyHairTest, WithoutADressIconOrbsStayPutAndStillPay) {
  // Without an icon the orb has nowhere to fly, so it must stay where it was placed, yet pay on
  // the same schedule as a flying one.
  game->currentDressIcon = nullptr;
  XPParticle* orb =
      XPParticle::Spawn(XPParticle::Template().get(), hair->_hairComb->position(), 2.0f);
  ASSERT_NE(orb, nullptr);
  const glm::vec3 placed = orb->transform().position();
  RunSeconds(0.6f);
  EXPECT_NEAR(orb->transform().position().x, placed.x, 1e-3f);
  EXPECT_NEAR(orb->transform().position().y, placed.y, 1e-3f);
  RunSeconds(0.15f);
  EXPECT_FLOAT_EQ(Paid(), 2.0f);
  EXPECT_FALSE(orb->gameObject().activeSelf());
}

TEST_F(MessyHairTest, HitsAndWholeFlightsAllocateNothingOnceWarm) {
  // A share is now 1000 / 100 = 10 damage and 10 / 100 = 0.1 experience, so a volley of ten hits
  // pays 1 in all and stays far from combing the hair out. LoadMaxHealth(0) in the volley applies
  // these settings.
  hair->_maxHealth = 1000.0f;
  hair->_progressDivide = 100;
  // From full health, ten hits of a share each, one every 0.1 s, and their orbs' whole
  // flights; the same texts each time, so that no new glyph is drawn.
  const auto volley = [this] {
    hair->LoadMaxHealth(0);
    for (int i = 0; i < 10; ++i) {
      Comb(10.0f);
      RunSeconds(0.1f);
    }
    // The arrival bursts go back to the pool 2 s after they start.
    RunSeconds(3.0f);
  };
  // The pool hands out the orb idle longest: warm until every one of them has flown.
  for (int i = 0; i < 4; ++i) volley();
  // Read before the counter, so that only the volley lies between the two allocation counts.
  const float paidBefore = Paid();
  const std::uint64_t before = AllocationCounter::count();
  volley();
  EXPECT_EQ(AllocationCounter::count() - before, 0u);
  EXPECT_NEAR(Paid() - paidBefore, 1.0f, 1e-4f) << "the orbs did fly";
}

// Messy hair placed by level files.
class MessyHairKindTest : public testing::LevelFileTest {
 protected:
  MessyHairKindTest() { CollectionKinds::Register(); }
};

TEST_F(MessyHairKindTest, SettingsReachTheMessyHair) {
  const auto level = LoadText(Level(R"(
    {"kind": "MessyHair", "position": [2, 0, 80],
     "settings": {"health": 35, "xp": 12.5, "divide": 5}},
    {"kind": "MessyHair", "position": [-2, 0, 120]})"));
  ASSERT_NE(level, nullptr);
  level->InitiliazeLevel();
  const auto hairs = scene().FindObjectsOfType<CollectalbeMessyHair>();
  ASSERT_EQ(hairs.size(), 2u);
  const CollectalbeMessyHair& set = *hairs[0];
  EXPECT_EQ(set.transform().position(), glm::vec3(2.0f, 0.0f, 80.0f));
  EXPECT_FLOAT_EQ(set._maxHealth, 35.0f);
  EXPECT_FLOAT_EQ(set._maxXp, 12.5f);
  EXPECT_EQ(set._progressDivide, 5);
  // An entry without settings gets the defaults: 20 health and 10 experience in 10 shares.
  const CollectalbeMessyHair& plain = *hairs[1];
  EXPECT_FLOAT_EQ(plain._maxHealth, 20.0f);
  EXPECT_FLOAT_EQ(plain._maxXp, 10.0f);
  EXPECT_EQ(plain._progressDivide, 10);
}

TEST_F(MessyHairKindTest, SettingsThatWouldNotPlayLeaveItOut) {
  struct BadSetting {
    std::string settings;
    std::string problem;
  };
  // The limits differ at zero: health must lie above it, while xp may be 0. A divide of 2.5 fails
  // for not being whole, with a message that gives no range.
  const std::vector<BadSetting> cases = {
      {R"({"health": 0})", "health: expected a number above 0 and at most 100000"},
      {R"({"health": -5})", "health: expected a number above 0 and at most 100000"},
      {R"({"health": 100001})", "health: expected a number above 0 and at most 100000"},
      {R"({"xp": -1})", "xp: expected a number from 0 to 100000"},
      {R"({"divide": 0})", "divide: expected a whole number from 1 to 100"},
      {R"({"divide": -2})", "divide: expected a whole number from 1 to 100"},
      {R"({"divide": 2.5})", "divide: expected a whole number"},
  };
  for (const BadSetting& c : cases) {
    SCOPED_TRACE(c.settings);
    CheckLeftOut(R"("kind": "MessyHair", "settings": )" + c.settings, c.problem, {"MessyHair"});
  }
}

}  // namespace
}  // namespace game
