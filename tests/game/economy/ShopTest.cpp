/*
 * Exercises the upgrade shop by buying upgrades by ID, with money or as a reward, and checks
 * levels, prices, saved preferences, button widgets and haptics. The fixture's OpenShop builds the
 * world, stores a balance, hands the records to the shop and runs one frame; tests then buy and
 * read the shop's live records. Recording components on the player, its strands and the messy hair
 * note what the shop asks of them. Progress crosses levels only through PlayerPrefs, so a reload
 * is NextLevel followed by OpenShop with fresh records.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EX_GameManager.h"
#include "game/core/IDressWearer.h"
#include "game/core/SingletonRegistry.h"
#include "game/economy/EX_CurrencyManager.h"
#include "game/economy/EX_IncrementalManager.h"
#include "game/ui/ShopButtons.h"
#include "tests/game/economy/UpgradeRecord.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using engine::HapticsCall;
using engine::PlayerPrefs;

// The two colours differ, so a cost text's colour alone tells which state the shop put it in.
constexpr glm::vec4 kEnabled{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kDisabled{1.0f, 0.0f, 0.0f, 1.0f};

using testing::UpgradeRecord;

// With no increment the price stays at 10 however many are bought, so a balance only has to cover
// 10 a purchase. evolveRate is the number of purchases that make one evolution.
Incremental Evolving(const char* id, int evolveRate) {
  Incremental record = UpgradeRecord(id, 10);
  record.hasEvolve = true;
  record.evolveRate = evolveRate;
  return record;
}

// What the upgrades reach above the shop, recording what it asks of them.
struct RecordingStrand : engine::Behaviour, IUpgradableHair {
  // Each load appends, so comparing with a one-element list checks both the level passed and that
  // it was passed once.
  std::vector<int> loads;
  int evolves = 0;
  void LoadHair(int evolveLevel) override { loads.push_back(evolveLevel); }
  void Evolve() override { ++evolves; }
};
struct RecordingMessyHair : engine::Behaviour, IUpgradableMessyHair {
  std::vector<int> loads;
  int increases = 0;
  void LoadMaxHealth(int count) override { loads.push_back(count); }
  void IncreaseMaxHealth() override { ++increases; }
};
struct RecordingWearer : engine::Behaviour, IDressWearer {
  // Kept apart from loads, so a test can tell a dress changed by a purchase from one restored when
  // a scene starts.
  std::vector<int> changes;
  std::vector<int> loads;
  void ChangeDressByButton(int evolveLevel) override { changes.push_back(evolveLevel); }
  void LoadDress(int evolveLevel) override { loads.push_back(evolveLevel); }
};

// The shop with its buttons built on a start screen's panel, and a wallet holding balance; a
// player with two strands wearing a dress, a messy hair on the track, and the dress bar with
// thresholds 10, 30 and 60.
class ShopTest : public testing::GameTest {
 protected:
  // The balance is stored before the currency manager is created, and the shop's records, colours,
  // panel and player are set before its first frame. The returned shop belongs to the current
  // scene, so the reference must not be used after NextLevel.
  EX_IncrementalManager& OpenShop(std::vector<Incremental> records, float balance) {
    BuildWorld();
    // Replaces the balance an earlier level of the same test left. The upgrade keys are not
    // touched, so saved levels and costs still load.
    PlayerPrefs::SetFloat("Currency", balance);
    scene().CreateGameObject("CurrencyManager").AddComponent<EX_CurrencyManager>();
    auto& shop =
        scene().CreateGameObject("IncrementalManager").AddComponent<EX_IncrementalManager>();
    shop.IncrementalList = std::move(records);
    shop.EnabledCostTextColor = kEnabled;
    shop.DisabledCostTextColor = kDisabled;
    engine::RectTransform& panel =
        engine::UiBuilder(scene()).Element("UpgradePanel", {.size = {1000, 220}});
    shop.IncrementalButtons = panel.transform();
    shop.player = player->transform();
    // Must follow the assignment of the list: the widgets are reached through its records, and
    // assigning the records later would drop them.
    ShopButtons::Build(panel, shop);
    RunFrames(1);
    return shop;
  }

  void BuildWorld() {
    game = &scene().CreateGameObject("GameManager").AddComponent<EX_GameManager>();
    // Disabled for the whole test, yet its experience, level and fill bar still change, because
    // the shop's dress purchases reach them directly.
    game->SetEnabled(false);
    // Thresholds are running totals, not steps: going from 10 to 30 takes 20 experience, spread
    // over that step's purchases.
    game->dressEvolveXps = {10.0f, 30.0f, 60.0f};
    game->_DressEvolveFillbar = engine::UiBuilder(scene()).Image("Fill", {});
    engine::GameObject& runner = scene().CreateGameObject("Player");
    player = &runner.AddComponent<RecordingWearer>();
    game->dressWearer = player;
    // Two strands let a test see that an evolution reaches each of them and not just the first one
    // found.
    for (const char* name : {"StrandA", "StrandB"}) {
      strands.push_back(&runner.CreateChild(name).AddComponent<RecordingStrand>());
    }
    messyHair = &scene().CreateGameObject("MessyHair").AddComponent<RecordingMessyHair>();
  }

  // Reads the stored preference rather than the manager, so a purchase that was not saved would
  // show here.
  static float Balance() { return PlayerPrefs::GetFloat("Currency", 0.0f); }

  // A new scene with the same preferences, as the game loads for its next level.
  void NextLevel() {
    app->LoadScene([](engine::Scene&) { SingletonRegistry::BeginRun(); });
    // These pointers belong to the replaced scene. BuildWorld overwrites the single pointers but
    // appends strands, so old ones would otherwise stay at the front.
    strands.clear();
  }

  EX_GameManager* game = nullptr;
  RecordingWearer* player = nullptr;
  std::vector<RecordingStrand*> strands;
  RecordingMessyHair* messyHair = nullptr;

  // Counts the children whose colour equals kPipLit exactly. It relies on a record that has an
  // evolveProgress, with an Image on every child.
  static int LitPips(const Incremental& dress) {
    int lit = 0;
    for (engine::Transform* pip : dress.evolveProgress->children()) {
      lit += pip->gameObject().GetComponent<engine::Image>()->colour() ==
             EX_IncrementalManager::kPipLit;
    }
    return lit;
  }
};

// The titles are gathered in list order and show that a label is more than the ID in capitals:
// FireRate reads FIRE RATE.
TEST_F(ShopTest, ButtonsForEveryUpgradeButDamageAndRange) {
  EX_IncrementalManager& shop =
      OpenShop({UpgradeRecord("Hair", 1), UpgradeRecord("Damage", 1), UpgradeRecord("FireRate", 1),
                UpgradeRecord("Range", 1), UpgradeRecord("Income", 1), UpgradeRecord("Dress", 1)},
               0);
  std::vector<std::string> titles;
  for (const Incremental& record : shop.IncrementalList) {
    EXPECT_EQ(static_cast<bool>(record.EnabledBtn), EX_IncrementalManager::HasButton(record.ID))
        << record.ID;
    if (record.EnabledBtn) {
      titles.push_back(record.EnabledBtn->transform()
                           .Find("Title")
                           ->gameObject()
                           .GetComponent<engine::TextLabel>()
                           ->text());
    }
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"HAIR", "FIRE RATE", "INCOME", "DRESS"}));
}

TEST_F(ShopTest, PurchasesRaiseLevelAndPriceAndSaveThem) {
  // The price rises by the increment plus the ratio times the new level: 100 + 50 + 10 = 160, then
  // 160 + 50 + 20 = 230, then 230 + 50 + 30 = 310. The three purchases cost 490 and leave 510.
  EX_IncrementalManager& shop = OpenShop({UpgradeRecord("FireRate", 100, 50, 10)}, 1000);
  Incremental& fireRate = *shop.FindIncremental("FireRate");
  EXPECT_EQ(fireRate.LevelText->text(), "Lv 1");
  EXPECT_EQ(fireRate.CostText->text(), "100");
  for (int i = 0; i < 3; ++i) shop.BuyIncremental("FireRate");
  EXPECT_EQ(fireRate.level, 3);
  EXPECT_FLOAT_EQ(fireRate.currentCost, 310);
  EXPECT_FLOAT_EQ(Balance(), 1000 - 100 - 160 - 230);
  EXPECT_EQ(PlayerPrefs::GetInt("IncFireRateLevel", 0), 3);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("IncFireRateCost", 0), 310);
  // The label shows the level on sale, one above the number bought, so three purchases read Lv 4.
  EXPECT_EQ(fireRate.LevelText->text(), "Lv 4");
  EXPECT_EQ(fireRate.CostText->text(), "310");
  // Three purchases, each with the purchase's vibration.
  ASSERT_EQ(haptics.calls().size(), 3u);
  EXPECT_EQ(haptics.calls().back().preset, engine::HapticPreset::MediumImpact);
}

struct AffordCase {
  float balance;
  int showRw;  // -1: key absent
  bool overlay;
  bool rewarded;
};

TEST_F(ShopTest, AffordableFromABalanceEqualToThePrice) {
  // A balance of 100 covers a price of 100, while 99.9 brings up the overlay. The rewarded button
  // needs both the overlay and a ShowRw of exactly 1; an absent key or a 2 leaves it hidden.
  const std::vector<AffordCase> cases = {
      {100, -1, false, false}, {99.9f, -1, true, false}, {100, 1, false, false},
      {99.9f, 1, true, true},  {99.9f, 2, true, false},
  };
  EX_IncrementalManager& shop = OpenShop({UpgradeRecord("Income", 100)}, 0);
  const Incremental& income = *shop.FindIncremental("Income");
  for (const AffordCase& c : cases) {
    const std::string label =
        "balance " + std::to_string(c.balance) + ", ShowRw " + std::to_string(c.showRw);
    PlayerPrefs::SetFloat("Currency", c.balance);
    // Cleared for each case, so that one expecting an absent key cannot see the value a previous
    // case stored.
    PlayerPrefs::DeleteKey("ShowRw");
    if (c.showRw >= 0) PlayerPrefs::SetInt("ShowRw", c.showRw);
    shop.SetIncrementalButtons();
    EXPECT_EQ(income.DisableBtn->activeSelf(), c.overlay) << label;
    EXPECT_EQ(income.RwBtn->activeSelf(), c.rewarded) << label;
    EXPECT_EQ(income.CostText->colour(), c.overlay ? kDisabled : kEnabled) << label;
  }
}

// The overlay stops most presses; a press it missed must still not buy on credit.
TEST_F(ShopTest, PurchaseAboveTheBalanceIsRefusedWithTheDisabledHaptic) {
  EX_IncrementalManager& shop = OpenShop({UpgradeRecord("FireRate", 100, 50)}, 99);
  shop.BuyIncremental("FireRate");
  const Incremental& fireRate = *shop.FindIncremental("FireRate");
  EXPECT_EQ(fireRate.level, 0);
  EXPECT_FLOAT_EQ(fireRate.currentCost, 100);
  EXPECT_FLOAT_EQ(Balance(), 99);
  // A refused press must leave no trace in the preferences, or the next load would start from a
  // record that was never bought.
  EXPECT_FALSE(PlayerPrefs::HasKey("IncFireRateLevel"));
  ASSERT_EQ(haptics.calls().size(), 1u);
  const HapticsCall& call = haptics.calls().front();
  EXPECT_EQ(call.kind, HapticsCall::Kind::Constant);
  EXPECT_FLOAT_EQ(call.amplitude, 0.2f);
  EXPECT_FLOAT_EQ(call.frequency, 0.25f);
  EXPECT_FLOAT_EQ(call.seconds, 0.2f);
}

TEST_F(ShopTest, UnknownUpgradeIsReportedOnceAndBuysNothing) {
  EX_IncrementalManager& shop = OpenShop({UpgradeRecord("FireRate", 10)}, 1000);
  engine::LogCapture log;
  // Both ways of buying meet the same unknown ID, and together they log one error, not one each.
  shop.BuyIncremental("Speed");
  shop.BuyIncrementalRW("Speed");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no upgrade record \"Speed\""));
  EXPECT_FLOAT_EQ(Balance(), 1000);
  EXPECT_TRUE(haptics.calls().empty());
}

TEST_F(ShopTest, RewardedUpgradeIsFreeAndStillEvolves) {
  // Starting from a balance of 0 shows that nothing is charged. With a rate of 2, the second
  // reward completes an evolution of Dress, which raises Damage by one level and saves it.
  EX_IncrementalManager& shop = OpenShop({Evolving("Dress", 2), UpgradeRecord("Damage", 10)}, 0);
  shop.BuyIncrementalRW("Dress");
  shop.BuyIncrementalRW("Dress");
  EXPECT_EQ(shop.FindIncremental("Dress")->level, 2);
  EXPECT_EQ(shop.FindIncremental("Damage")->level, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("IncDamageLevel", 0), 1);
  EXPECT_FLOAT_EQ(Balance(), 0);
}

TEST_F(ShopTest, EarningRefreshesTheButtons) {
  EX_IncrementalManager& shop = OpenShop({UpgradeRecord("Income", 100)}, 0);
  const Incremental& income = *shop.FindIncremental("Income");
  EXPECT_TRUE(income.DisableBtn->activeSelf());
  // The test never calls SetIncrementalButtons here, so the overlay can only go away because
  // earning money refreshes the shop.
  EX_CurrencyManager::Instance()->EarnMoney(100, 1);
  EXPECT_FALSE(income.DisableBtn->activeSelf());
  EXPECT_EQ(income.CostText->colour(), kEnabled);
}

TEST_F(ShopTest, HairPurchasesStrengthenMessyHairAndEveryFifthEvolvesTheStrands) {
  EX_IncrementalManager& shop = OpenShop({Evolving("Hair", 5)}, 1000);
  const Incremental& hair = *shop.FindIncremental("Hair");
  // Stops one short of the rate of 5, so the damage texts still show the first step, 1.0 going to
  // 1.5, and no strand has evolved.
  for (int i = 0; i < 4; ++i) shop.BuyIncremental("Hair");
  EXPECT_EQ(hair.currentDamageText->text(), "1.0");
  EXPECT_EQ(hair.nextDamageText->text(), "1.5");
  EXPECT_EQ(strands[0]->evolves, 0);
  shop.BuyIncremental("Hair");
  EXPECT_EQ(hair.currentDamageText->text(), "1.5");
  EXPECT_EQ(hair.nextDamageText->text(), "2.0");
  for (const RecordingStrand* strand : strands) EXPECT_EQ(strand->evolves, 1);
  EXPECT_EQ(messyHair->increases, 5);
  // The rewarded purchase counts towards the evolution but strengthens nothing itself.
  for (int i = 0; i < 5; ++i) shop.BuyIncrementalRW("Hair");
  EXPECT_EQ(strands[1]->evolves, 2);
  EXPECT_EQ(messyHair->increases, 5);

  // The next load gives both the evolution level of the 10 purchases.
  NextLevel();
  // The saved level is 10 and the rate 5, so strands and messy hair are each loaded once with 10 /
  // 5 = 2.
  OpenShop({Evolving("Hair", 5)}, 0);
  for (const RecordingStrand* strand : strands) EXPECT_EQ(strand->loads, std::vector<int>{2});
  EXPECT_EQ(messyHair->loads, std::vector<int>{2});
}

TEST_F(ShopTest, DressPurchasesFillTheDressBarAndSurviveAReload) {
  {
    // The block ends the use of shop and dress before NextLevel replaces the scene they live in.
    EX_IncrementalManager& shop =
        OpenShop({Evolving("Dress", 5), UpgradeRecord("Damage", 10)}, 1000);
    const Incremental& dress = *shop.FindIncremental("Dress");
    std::vector<int> lit;
    std::vector<float> xp;
    for (int i = 0; i < 7; ++i) {
      shop.BuyIncremental("Dress");
      lit.push_back(LitPips(dress));
      xp.push_back(game->currentXp);
    }
    // The pips show progress within the current evolution, so the fifth purchase clears them and
    // the sixth lights the first again.
    EXPECT_EQ(lit, (std::vector<int>{1, 2, 3, 4, 0, 1, 2}));
    // Five purchases carry the bar from 0 to the first threshold, the next ones 4 each.
    EXPECT_EQ(xp, (std::vector<float>{2, 4, 6, 8, 10, 14, 18}));
    // Only the fifth purchase crosses a threshold, so the dress changes once, to level 1. The same
    // purchase raises Damage.
    EXPECT_EQ(player->changes, std::vector<int>{1});
    EXPECT_EQ(shop.FindIncremental("Damage")->level, 1);
  }
  // A new scene with the same data, as after a level.
  NextLevel();
  EX_IncrementalManager& shop = OpenShop({Evolving("Dress", 5), UpgradeRecord("Damage", 10)}, 0);
  const Incremental& dress = *shop.FindIncremental("Dress");
  EXPECT_EQ(dress.level, 7);
  EXPECT_FLOAT_EQ(dress.currentCost, 10);
  EXPECT_EQ(LitPips(dress), 2);
  EXPECT_EQ(shop.FindIncremental("Damage")->level, 1);
  EXPECT_EQ(dress.LevelText->text(), "Lv 8");
  EXPECT_FLOAT_EQ(game->currentXp, 18);
  EXPECT_EQ(game->_evolveLevel, 1);
  // The bar is filled between neighbouring thresholds: (18 - 10) / (30 - 10) = 0.4.
  EXPECT_FLOAT_EQ(game->_DressEvolveFillbar->fillAmount(), 0.4f);
  EXPECT_EQ(player->loads, std::vector<int>{1});
}

TEST_F(ShopTest, DressPurchasesPastTheLastThresholdAddNoExperienceButStillEvolveDamage) {
  // Stored before the shop opens, so it is loaded as an earlier level's progress. Three thresholds
  // at 5 purchases each make 15, which puts the bar exactly at its end.
  PlayerPrefs::SetInt("IncDressLevel", 15);
  EX_IncrementalManager& shop = OpenShop({Evolving("Dress", 5), UpgradeRecord("Damage", 10)}, 1000);
  EXPECT_TRUE(game->_maxed);
  for (int i = 0; i < 5; ++i) shop.BuyIncremental("Dress");
  EXPECT_FLOAT_EQ(game->currentXp, 60);
  // Level 20 is a multiple of 5, so Damage still gains its level although experience stays at 60
  // and the dress does not change.
  EXPECT_EQ(shop.FindIncremental("Dress")->level, 20);
  EXPECT_EQ(shop.FindIncremental("Damage")->level, 1);
  EXPECT_TRUE(player->changes.empty());
}

TEST_F(ShopTest, PanelSlidesAwayAndHidesWhenPlayStarts) {
  EX_IncrementalManager& shop = OpenShop({UpgradeRecord("Income", 1)}, 0);
  // Half a second lets the panel come to rest, so shownY is its settled height and the slide can
  // be measured from it.
  RunFrames(30);
  const float shownY = shop.IncrementalButtons->localPosition().y;
  shop.CloseIncrementalButtons();
  RunFrames(30);
  EXPECT_FALSE(shop.IncrementalButtons->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(shop.IncrementalButtons->localPosition().y,
                  shownY - EX_IncrementalManager::kSlideDistance);
}

}  // namespace
}  // namespace game
