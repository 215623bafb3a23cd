/*
 * Checks how amounts of money are written as text, and how the currency manager loads, adds,
 * spends, shows and saves the balance. The text tests call static functions and need no scene. The
 * manager tests write preferences first, build a small scene and run a frame, because start-up is
 * what reads the saved balance; after that, the balance, the saved preference and the label are
 * compared with each other. The last two tests go through the whole game scene, from the start
 * screen to the reward that pays out a level.
 */
#include "game/economy/EX_CurrencyManager.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EventManager.h"
#include "game/core/SceneContract.h"
#include "game/economy/EX_IncrementalManager.h"
#include "game/ui/EX_UIManager.h"
#include "tests/game/core/GameSceneTest.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using engine::Culture;
using engine::LogLevel;
using engine::PlayerPrefs;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kMax = std::numeric_limits<float>::max();

const Culture kPoint = Culture::Invariant();
const Culture kComma = Culture::FromSeparators(",", ".");

// The current culture for the lifetime of the object, then the one before it again.
class CurrentCulture {
 public:
  // The old culture is copied before the new one is set; the other way round, the destructor would
  // put back the culture it was meant to end. Nested objects unwind in reverse order, so the
  // outermost one restores the first culture.
  explicit CurrentCulture(const Culture& culture) : m_before(Culture::Current()) {
    Culture::SetCurrent(culture);
  }
  ~CurrentCulture() { Culture::SetCurrent(m_before); }

 private:
  Culture m_before;
};

struct TextCase {
  float value;
  const char* money;   // MoneyToText
  const char* dollar;  // ReturnMoneyText, one argument; nullptr: trillions with float noise
};

TEST(MoneyText, BothFormsInAPointCulture) {
  // MoneyToText picks the suffix before it rounds: 999999 is 999.999 thousands, rounds to 1000.00
  // and stays "1000K" instead of turning into "1M". Decimals that are both zero are dropped, which
  // is why 1999 (1.999, rounded to 2.00) reads "2K". The dollar form keeps its decimal, cuts small
  // amounts to whole ones (12.5 gives "$12"), yet already shows 999.5 as "$1.0K". Negative amounts
  // get no suffix in either form.
  const std::vector<TextCase> cases = {
      {0, "0", "$0"},
      {0.5f, "0.50", "$0"},
      {12.5f, "12.50", "$12"},
      {-20.7f, "-20.70", "$-20"},
      {999, "999", "$999"},
      {999.5f, "999.50", "$1.0K"},
      {1000, "1K", "$1.0K"},
      {1500, "1.50K", "$1.5K"},
      {1999, "2K", "$2.0K"},
      {999999, "1000K", "$1000.0K"},
      {1000000, "1M", "$1.0M"},
      {12345678, "12.35M", "$12.3M"},
      {1000000000, "1B", "$1000.0M"},
      {5e12f, "5T", "$5.0T"},
      {2.5e15f, "2.50aa", "$2500.0T"},
      {2e27f, "2ae", nullptr},
      // Past the last suffix the number grows; an int would overflow in the cut of -3e9.
      {1e30f, "1000ae", nullptr},
      {-3e9f, "-3000000000", "$-3000000000"},
      {kInf, "\u221E", "$\u221E"},
      {-kInf, "-\u221E", "$-\u221E"},
      {kNaN, "?", "$?"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(EX_CurrencyManager::MoneyToText(c.value, kPoint), c.money) << c.value;
    if (c.dollar != nullptr) {
      EXPECT_EQ(EX_CurrencyManager::ReturnMoneyText(c.value, "F1", kPoint), c.dollar) << c.value;
    }
  }
  // The dollar form stops at trillions.
  const std::string trillions = EX_CurrencyManager::ReturnMoneyText(1e30f, "F1", kPoint);
  // 1e30 has no exact float, so the digits after the first few depend on the nearest one. Only the
  // start, the decimal and the suffix are compared.
  EXPECT_TRUE(trillions.starts_with("$1000000") && trillions.ends_with(".0T")) << trillions;
}

TEST(MoneyText, DecimalCommaOfTheCurrentCulture) {
  {
    // Without a culture argument both functions read the current one. The block ends the comma's
    // lifetime before the checks below, which pass their culture explicitly.
    const CurrentCulture comma(kComma);
    EXPECT_EQ(EX_CurrencyManager::MoneyToText(1500), "1,50K");
    EXPECT_EQ(EX_CurrencyManager::MoneyToText(2000), "2K");
    EXPECT_EQ(EX_CurrencyManager::MoneyToText(12345678), "12,35M");
    EXPECT_EQ(EX_CurrencyManager::ReturnMoneyText(1500), "$1,5K");
  }
  EXPECT_EQ(EX_CurrencyManager::MoneyToText(1500, kPoint), "1.50K");
  // Only the culture's own separator marks decimals to drop.
  const Culture arabic = Culture::FromSeparators("\u066B", "\u066C");
  // This separator takes two bytes in UTF-8, so cutting a fixed three characters for ".00" would
  // leave half of it behind.
  EXPECT_EQ(EX_CurrencyManager::MoneyToText(2000, arabic), "2K");
  EXPECT_EQ(EX_CurrencyManager::MoneyToText(1500, arabic), "1\u066B50K");
}

TEST(MoneyText, DollarFormIsFixedPointWithAnyDigitCount) {
  struct FormatCase {
    const char* format;
    float value;
    const char* text;
    bool warns;
  };
  // A format is taken as "F" or "f" and one or two digits: "F12" works and "F123" does not.
  // Whatever is refused is written as "F1", so "N2" turns 1500 into "$1.5K". "f0" rounds 1.5 up to
  // 2.
  const std::vector<FormatCase> cases = {
      {"F2", 1500, "$1.50K", false},
      {"f0", 1500, "$2K", false},
      {"F12", 1500, "$1.500000000000K", false},
      {"N2", 1500, "$1.5K", true},
      {"F", 1500, "$1.5K", true},
      {"", 1500, "$1.5K", true},
      {"Fx", 1500, "$1.5K", true},
      {"F123", 1500, "$1.5K", true},
      {"D2", 12, "$12", true},
  };
  for (const FormatCase& c : cases) {
    engine::LogCapture log;
    EXPECT_EQ(EX_CurrencyManager::ReturnMoneyText(c.value, c.format, kPoint), c.text) << c.format;
    // "D2" with 12 shows that the format is checked even where it has no effect: amounts this
    // small are written without decimals, but the warning still comes.
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warns ? 1 : 0) << c.format;
    if (c.warns) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, "format \"" + std::string(c.format) +
                                                      "\" is not \"F\" followed by a digit "
                                                      "count; using \"F1\""))
          << c.format;
    }
  }
}

// Labels ask for money texts whenever an amount changes: the returned text is the only
// allocation, even for the longest texts and in a culture with a wide separator.
TEST(MoneyText, AllocatesAtMostTheReturnedText) {
  const Culture wide = Culture::FromSeparators("\u066B", "");
  for (const Culture& culture : {kPoint, wide}) {
    for (const float value : {0.0f, 999.5f, 1500.0f, 999999.0f, 2.5e15f, 16777215.5e27f, 1e30f,
                              kMax, -kMax, -1e30f, kInf, kNaN}) {
      // The count is read again before the expectation is evaluated, so nothing the test framework
      // allocates falls between the two readings. The limit is one and not exactly one, because a
      // short text may fit inside the string object without an allocation.
      const std::uint64_t before = AllocationCounter::count();
      const std::string text = EX_CurrencyManager::MoneyToText(value, culture);
      const std::uint64_t made = AllocationCounter::count() - before;
      EXPECT_LE(made, 1u) << value << " -> " << text;
    }
  }
}

// Fields not set here keep their defaults. The income tests depend on IncreaseAmount, which is
// what a level adds to the multiplier.
Incremental IncomeRecord(float increaseAmount) {
  Incremental income;
  income.ID = EX_IncrementalManager::kIncome;
  income.baseCost = 100;
  income.IncreaseAmount = increaseAmount;
  return income;
}

// The currency manager with its label on a panel under a slot, beside a shop holding the given
// records; started by the first frame.
class CurrencyManagerTest : public testing::GameTest {
 protected:
  // Preferences a test relies on must be set before the first RunFrames, and the label is assigned
  // here so that start-up already finds it. The slot carries the offset from the screen's corner,
  // which leaves the panel's own local position free for the slides.
  EX_CurrencyManager& MakeCurrency(std::vector<Incremental> records = {IncomeRecord(0.1f)}) {
    scene()
        .CreateGameObject("IncrementalManager")
        .AddComponent<EX_IncrementalManager>()
        .IncrementalList = std::move(records);
    auto& currency = scene().CreateGameObject("CurrencyManager").AddComponent<EX_CurrencyManager>();
    const engine::UiBuilder ui(engine::UiBuilder(scene()).Canvas("Canvas").transform());
    engine::RectTransform& slot = ui.Element("Slot", {{1.0f, 1.0f}, {-200, -100}, {300, 100}});
    engine::RectTransform& panel =
        ui.Under(slot.transform()).Element("Panel", {.size = {300, 100}});
    currency.MoneyText = ui.Under(panel.transform()).Caption("");
    return currency;
  }
  static std::string LabelOf(const EX_CurrencyManager& currency) {
    return currency.MoneyText->text();
  }
  static engine::Transform& PanelOf(const EX_CurrencyManager& currency) {
    // The manager slides the label's parent, not the label, so the position checks read the
    // parent.
    return *currency.MoneyText->transform().parent();
  }
  // The fallback of -1 tells a preference that was never written from a saved balance of 0.
  static float Saved() { return PlayerPrefs::GetFloat(PrefKeys::kCurrency, -1.0f); }

  // Labels are written in the current culture. Holding the point culture for the whole test keeps
  // texts such as "1.50K" the same on a machine set to a decimal comma.
  const CurrentCulture point{kPoint};
};

TEST_F(CurrencyManagerTest, StartUpShowsTheSavedBalance) {
  PlayerPrefs::SetFloat(PrefKeys::kCurrency, 1500);
  EX_CurrencyManager& currency = MakeCurrency();
  RunFrames(1);
  EXPECT_EQ(LabelOf(currency), "1.50K");
  EXPECT_EQ(currency.Money(), 1500);
  EXPECT_EQ(Saved(), 1500);
}

// A balance that is no number would stand for ever: no price compares with it, and every
// earning keeps it so. It reads as 0, and start-up writes the 0 back.
TEST_F(CurrencyManagerTest, SavedBalanceThatIsNoNumberReadsAsZero) {
  struct SavedCase {
    float saved;
    const char* warning;  // nullptr: none
  };
  // The first warning is given in full and the others only in the part that differs. Being
  // negative is no reason to refuse a saved balance; only values that are not finite are replaced.
  const std::vector<SavedCase> cases = {
      {kNaN, "EX_CurrencyManager: preference \"Currency\" is nan, not an amount of money; using 0"},
      {kInf, "preference \"Currency\" is inf"},
      {-kInf, "preference \"Currency\" is -inf"},
      {-250, nullptr},  // an old save's debt stands
  };
  for (const SavedCase& c : cases) {
    SCOPED_TRACE(c.saved);
    PlayerPrefs::SetFloat(PrefKeys::kCurrency, c.saved);
    engine::LogCapture log;
    EX_CurrencyManager& currency = MakeCurrency();
    RunFrames(1);
    const float expected = c.warning != nullptr ? 0.0f : c.saved;
    // The preference itself is compared, not just the balance in play, because a NaN left in
    // storage would come back at the next start.
    EXPECT_EQ(Saved(), expected);
    EXPECT_EQ(currency.Money(), expected);
    EXPECT_EQ(LabelOf(currency), EX_CurrencyManager::MoneyToText(expected));
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warning != nullptr ? 1 : 0);
    if (c.warning != nullptr) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
    }
    // The manager has to be gone before the next round builds another, and the frame after Destroy
    // lets the removal finish.
    scene().Destroy(currency.gameObject());
    RunFrames(1);
  }
}

TEST_F(CurrencyManagerTest, EarningPaysTheIncomeMultiplierAndShowsTheBalance) {
  PlayerPrefs::SetInt("IncIncomeLevel", 3);
  PlayerPrefs::SetFloat(PrefKeys::kCurrency, 20);
  EX_CurrencyManager& currency = MakeCurrency({IncomeRecord(0.1f)});
  RunFrames(1);
  // The multiplier is 1 plus level times IncreaseAmount, here 1 + 3 * 0.1. The first earning gives
  // 20 + 100 * 1.3 = 150; the second has its own factor of 2 on top, 1000 * 2 * 1.3 = 2600, which
  // makes 2750.
  EXPECT_FLOAT_EQ(currency.IncomeMultiplier(), 1.3f);
  currency.EarnMoney(100, 1);
  EXPECT_FLOAT_EQ(currency.Money(), 150);
  currency.EarnMoney(1000, 2);
  EXPECT_FLOAT_EQ(currency.Money(), 2750);
  EXPECT_EQ(LabelOf(currency), "2.75K");
  // A level with nothing picked up adds nothing.
  currency.EarnMoney(currency.InGameMoney, 1);
  EXPECT_FLOAT_EQ(Saved(), 2750);
}

TEST_F(CurrencyManagerTest, WithoutAnIncomeRecordTheMultiplierIsOneAndReportedOnce) {
  Incremental hair = IncomeRecord(5);
  hair.ID = EX_IncrementalManager::kHair;
  EX_CurrencyManager& currency = MakeCurrency({hair});
  RunFrames(1);
  // The capture opens after start-up, so the single error belongs to the three uses below: the
  // first reports the missing record and the two earnings stay quiet. They still pay, 100 * 2 and
  // then 100.
  engine::LogCapture log;
  EXPECT_EQ(currency.IncomeMultiplier(), 1);
  currency.EarnMoney(100, 2);
  currency.EarnMoney(100, 1);
  EXPECT_EQ(currency.Money(), 300);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "EX_CurrencyManager: no upgrade record \"Income\"; the income "
                           "multiplier is 1"));
}

TEST_F(CurrencyManagerTest, AmountsThatAreNoMoneyAreIgnoredWithAWarning) {
  PlayerPrefs::SetFloat(PrefKeys::kCurrency, 500);
  EX_CurrencyManager& currency = MakeCurrency();
  currency.InGameMoney = 60;
  RunFrames(1);
  for (const float bad : {-5.0f, kNaN, kInf, -kInf}) {
    SCOPED_TRACE(bad);
    engine::LogCapture log;
    currency.EarnMoney(bad, 1);
    currency.EarnMoney(100, bad);
    currency.EarnInGameMoney(bad);
    EXPECT_FALSE(currency.SpendMoney(bad));
    // One warning for each of the four calls: a bad amount, a good amount with a bad multiplier, a
    // bad pick-up and a bad price. The capture is new for each value, so the count starts at 0
    // again.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "EX_CurrencyManager: EarnMoney of " +
                                                    engine::NumberText::Shortest(bad) +
                                                    " ignored; expected a finite amount of 0 "
                                                    "or more"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "EarnMoney's multiplier of"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "EarnInGameMoney of"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SpendMoney of"));
    EXPECT_EQ(Saved(), 500);
    // InGameMoney was set before the first frame, so this also shows that start-up leaves it
    // alone.
    EXPECT_EQ(currency.InGameMoney, 60);
  }
}

// At the top the balance stays the largest float: infinity would compare with no price and
// show as no amount.
TEST_F(CurrencyManagerTest, SumsHoldAtTheLargestFloat) {
  PlayerPrefs::SetFloat(PrefKeys::kCurrency, kMax * 0.75f);
  EX_CurrencyManager& currency = MakeCurrency();
  currency.InGameMoney = kMax * 0.75f;
  RunFrames(1);
  // No level is saved, so the income multiplier is 1 and the sum would be 1.25 times the largest
  // float. The next call overflows earlier, in the product of amount and multiplier, and must end
  // at the same limit.
  currency.EarnMoney(kMax * 0.5f, 1);
  EXPECT_EQ(currency.Money(), kMax);
  currency.EarnMoney(kMax, kMax);
  EXPECT_EQ(currency.Money(), kMax);
  EXPECT_EQ(LabelOf(currency), EX_CurrencyManager::MoneyToText(kMax));
  currency.EarnInGameMoney(kMax * 0.5f);
  EXPECT_EQ(currency.InGameMoney, kMax);
  // A balance held at the limit can still be spent: taking the same number away leaves exactly 0,
  // where infinity minus infinity would be NaN.
  EXPECT_TRUE(currency.SpendMoney(kMax));
  EXPECT_EQ(currency.Money(), 0);
}

TEST_F(CurrencyManagerTest, SpendingTakesNoMoreThanTheBalance) {
  PlayerPrefs::SetFloat(PrefKeys::kCurrency, 100);
  EX_CurrencyManager& currency = MakeCurrency();
  RunFrames(1);
  EXPECT_TRUE(currency.SpendMoney(30));
  EXPECT_EQ(currency.Money(), 70);
  EXPECT_EQ(LabelOf(currency), "70");
  // A price just above the balance is refused whole: nothing is taken, and the saved value and
  // label stay at 70. A price equal to the balance is accepted, and so is a price of 0.
  EXPECT_FALSE(currency.SpendMoney(70.01f));
  EXPECT_EQ(Saved(), 70);
  EXPECT_EQ(LabelOf(currency), "70");
  EXPECT_TRUE(currency.SpendMoney(0));
  EXPECT_TRUE(currency.SpendMoney(70));
  EXPECT_EQ(currency.Money(), 0);
  EXPECT_EQ(LabelOf(currency), "0");
  EXPECT_FALSE(currency.SpendMoney(1));
}

TEST_F(CurrencyManagerTest, PanelSlidesOutWhenPlayStartsAndBackIn) {
  EX_CurrencyManager& currency = MakeCurrency();
  engine::Transform& panel = PanelOf(currency);
  RunFrames(1);
  EventManager::OnPlayStarted.Invoke();
  RunFrames(3);
  // In-back: it first backs away from where it goes.
  EXPECT_LT(panel.localPosition().x, 0.0f);
  // With the three frames above, 18 frames are enough for the slide to finish, and it must land
  // exactly on its end value. The panel is moved out of view but stays active.
  RunFrames(15);
  EXPECT_EQ(panel.localPosition().x, EX_CurrencyManager::kHiddenX);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  // Slides that overlap end where the later one goes.
  currency.CloseCurrency();
  RunFrames(5);
  currency.ShowCurrency();
  // Counted from CloseCurrency this makes 25 frames, more than the closing slide needs. If it were
  // still running beside the later one, its end would show here.
  RunFrames(20);
  EXPECT_EQ(panel.localPosition().x, EX_CurrencyManager::kShownX);
}

// The game scene as the program builds it: the start screen's balance panel is the currency
// manager's, and shows the saved balance.
class CurrencyInTheGameScene : public testing::GameSceneTest {};

TEST_F(CurrencyInTheGameScene, StartScreenShowsTheBalanceAndHidesItWhenPlayStarts) {
  // This fixture holds no culture of its own, unlike the one above, so the test sets it before the
  // scene is loaded and writes its labels.
  const CurrentCulture point(kPoint);
  PlayerPrefs::SetFloat(PrefKeys::kCurrency, 12345678);
  LoadGame();
  RunFrames(1);
  EX_CurrencyManager& currency = *EX_CurrencyManager::Instance();
  ASSERT_TRUE(currency.MoneyText);
  EXPECT_EQ(currency.MoneyText->text(), "12.35M");
  engine::Transform& panel = *currency.MoneyText->transform().parent();
  EXPECT_EQ(panel.localPosition().x, EX_CurrencyManager::kShownX);
  EX_GameManager::Instance()->StartGame();
  RunFrames(20);
  EXPECT_EQ(panel.localPosition().x, EX_CurrencyManager::kHiddenX);
}

TEST_F(CurrencyInTheGameScene, LevelCompletePanelShowsTheMoneyToBePaidAndTheRewardPaysItOnce) {
  const CurrentCulture point(kPoint);
  PlayerPrefs::SetFloat(PrefKeys::kCurrency, 50);
  PlayerPrefs::SetInt(EX_IncrementalManager::LevelKey(EX_IncrementalManager::kIncome), 1);
  LoadGame();
  RunFrames(1);
  EX_CurrencyManager& currency = *EX_CurrencyManager::Instance();
  const float multiplier = currency.IncomeMultiplier();
  // The test stops here if the shipped data gives another multiplier, because the text "156" below
  // is 120 * 1.3.
  ASSERT_FLOAT_EQ(multiplier, 1.3f) << "the shipped income upgrade at level 1";
  currency.InGameMoney = 120;
  EX_GameManager::Instance()->StartGame();
  EX_GameManager::Instance()->Win();
  RunFrames(1);
  EX_UIManager& screens = *EX_UIManager::Instance();
  EXPECT_TRUE(screens.levelCompletePanel->activeInHierarchy());
  EXPECT_EQ(screens.levelCollectedMoneyText->text(), "156");
  EXPECT_FALSE(screens.cntIncButton->activeSelf()) << "the continue control shows after 1 s";
  // 70 frames carry the screen past the 1 s wait, so the continue control must be there by now.
  RunFrames(70);
  ASSERT_TRUE(screens.cntIncButton->activeSelf());
  EXPECT_FLOAT_EQ(currency.Money(), 50) << "nothing is paid before the reward is taken";
  screens.ShowReward();
  // The second call stands for a repeated press. The balance must end at 50 + 156 = 206, not at
  // 362.
  screens.ShowReward();
  EXPECT_FLOAT_EQ(currency.Money(), 50 + 120 * multiplier) << "paid once";
  EXPECT_FALSE(screens.cntIncButton->activeSelf());
  EXPECT_TRUE(screens.reward->activeSelf());
  RunFrames(70);
  EXPECT_TRUE(screens.nextLevelButton->activeSelf());
}

}  // namespace
}  // namespace game
