/*
 * Checks the dress evolution bar of EX_GameManager and the thresholds that feed it. The bar tests
 * build a manager with hand-made screen parts, call its load and increase methods directly, let
 * the tweens finish and compare everything shown as one Bar value. A recording wearer notes which
 * dress changes were asked for on the way. The remaining tests read DressTuning from JSON and
 * check which thresholds are refused, and how the list is fitted to the number of pictures.
 */
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/DressTuning.h"
#include "game/core/EX_GameManager.h"
#include "game/core/IDressWearer.h"
#include "tests/support/GameTest.h"
#include "tests/support/ShippedGameData.h"
#include "tests/support/TempDirectory.h"

namespace game {
namespace {

// Keeps the requested levels in call order. LoadDress is left empty, so an entry in changes can
// come only from ChangeDressByButton.
struct RecordingWearer : engine::Behaviour, IDressWearer {
  std::vector<int> changes;
  void ChangeDressByButton(int evolveLevel) override { changes.push_back(evolveLevel); }
  void LoadDress(int) override {}
};

// Pictures told apart by their regions.
engine::Sprite Picture(int index) {
  engine::Sprite sprite;
  // The index is stored as the x position of the region, where Shown() reads it back as the
  // picture's number.
  sprite.rect = {{static_cast<float>(index), 0.0f}, {1.0f, 1.0f}};
  return sprite;
}

// What the bar shows: its labels, level, the fill of both bars once their tweens are done, and
// the pictures.
struct Bar {
  std::string from;
  std::string to;
  int level;
  float fill;
  int current;
  int next;
  // Compares fill exactly, unlike EXPECT_FLOAT_EQ, so an expected fill has to be the very float
  // the bar ends on.
  bool operator==(const Bar&) const = default;
};

// Lets gtest print a readable bar when a comparison fails, in place of its raw bytes.
std::ostream& operator<<(std::ostream& out, const Bar& bar) {
  return out << bar.from << "/" << bar.to << " level " << bar.level << " fill " << bar.fill
             << " pictures " << bar.current << "/" << bar.next;
}

// The game manager with the dress bar's screen parts, thresholds 10, 30, 60 and one picture per
// dress level.
class DressBarTest : public testing::GameTest {
 protected:
  // Runs after the default initialisers of game and wearer below, so both references are bound
  // although they are declared further down.
  DressBarTest() {
    game.SetEnabled(false);
    game.dressEvolveXps = {10.0f, 30.0f, 60.0f};
    // Three thresholds separate four dresses, hence pictures 0 to 3: one more picture than
    // thresholds.
    for (int i = 0; i < 4; ++i) game.dressEvolveSprites.push_back(Picture(i));
    const engine::UiBuilder ui(scene());
    game._DressEvolveFillbar = ui.Image("Fill", {});
    game.IncrementalDressEvolveBackground = ui.Image("ButtonBack", {});
    game.IncrementalDressEvolveFillbar = ui.Image("ButtonFill", {});
    game.currentDressIcon = ui.Image("Current", {});
    game.nextDressImage = ui.Image("Next", {});
    game.currentEvolveXp = ui.Text("From", {}, "");
    game.nextEvolveXp = ui.Text("To", {}, "");
    game.dressWearer = wearer;
  }

  // Steps 40 frames before looking, so the fill is read at rest and not in mid-tween. It also
  // checks that the button's copy agrees with the main bar, in fill and in next picture, so each
  // caller tests both.
  Bar Shown() {
    RunFrames(40);
    EXPECT_FLOAT_EQ(game.IncrementalDressEvolveFillbar->fillAmount(),
                    game._DressEvolveFillbar->fillAmount());
    EXPECT_EQ(game.IncrementalDressEvolveBackground->sprite(), game.nextDressImage->sprite());
    return {std::string(game.currentEvolveXp->text()),
            std::string(game.nextEvolveXp->text()),
            game._evolveLevel,
            game._DressEvolveFillbar->fillAmount(),
            static_cast<int>(game.currentDressIcon->sprite().rect.position.x),
            static_cast<int>(game.nextDressImage->sprite().rect.position.x)};
  }

  EX_GameManager& game = scene().CreateGameObject("GameManager").AddComponent<EX_GameManager>();
  RecordingWearer& wearer = scene().CreateGameObject("Gorgon").AddComponent<RecordingWearer>();
};

// The fill is the share of the way from the threshold reached to the next: 18 lies between 10 and
// 30, so (18 - 10) / (30 - 10) = 0.4, and 45 gives (45 - 30) / (60 - 30) = 0.5. From 60 on there
// is no next threshold, so both labels read 60, the level stays 2 and the bar is full.
TEST_F(DressBarTest, LoadPlacesTheBarBetweenTheThresholdsReached) {
  const struct {
    float xp;
    Bar bar;
    bool maxed;
  } cases[] = {
      {0, {"0", "10", 0, 0.0f, 0, 1}, false},    {18, {"10", "30", 1, 0.4f, 1, 2}, false},
      {45, {"30", "60", 2, 0.5f, 2, 3}, false},  {60, {"60", "60", 2, 1.0f, 2, 3}, true},
      {1000, {"60", "60", 2, 1.0f, 2, 3}, true},
  };
  for (const auto& c : cases) {
    // The same manager serves all cases, so what the previous load left behind is put back to its
    // starting values first.
    game._evolveLevel = 0;
    game._maxed = false;
    game.nextXP = 0;
    game.LoadDressFillBar(c.xp);
    EXPECT_EQ(Shown(), c.bar) << c.xp;
    EXPECT_EQ(game._maxed, c.maxed) << c.xp;
  }
  // Loading restores a bar without asking the wearer to change, even at levels above 0.
  EXPECT_TRUE(wearer.changes.empty());
}

// One call passes at most one threshold. 8 + 25 = 33 is beyond both 10 and 30, yet the bar stops
// full at level 1; a further call with 0 takes the second step and shows (33 - 30) / 30 = 0.1.
TEST_F(DressBarTest, IncreaseEvolvesOnceACallAndStopsAtTheTop) {
  game.LoadDressFillBar(8);
  game.IncreaseDressFillBar(25);
  EXPECT_FLOAT_EQ(game.currentXp, 33);
  EXPECT_EQ(Shown(), (Bar{"10", "30", 1, 1.0f, 1, 2}));
  game.IncreaseDressFillBar(0);
  EXPECT_EQ(Shown(), (Bar{"30", "60", 2, 0.1f, 2, 3}));
  game.IncreaseDressFillBar(22);
  EXPECT_FLOAT_EQ(game.currentXp, 55);
  // 55 + 10 = 65 is cut to the last threshold, 60. The wearer is told 3 while the shown level
  // stays 2, because the bar has no span above the last one.
  game.IncreaseDressFillBar(10);
  EXPECT_TRUE(game._maxed);
  EXPECT_FLOAT_EQ(game.currentXp, 60);
  EXPECT_EQ(Shown(), (Bar{"30", "60", 2, 1.0f, 2, 3}));
  // Once maxed, more experience changes neither the total nor the wearer, whose list still ends at
  // one 3.
  game.IncreaseDressFillBar(100);
  EXPECT_FLOAT_EQ(game.currentXp, 60);
  EXPECT_EQ(wearer.changes, (std::vector<int>{1, 2, 3}));
}

// At 45 the level is 2 and the next picture would be index 3, which a list of three lacks, so
// index 2 is shown again.
TEST_F(DressBarTest, TheLastPictureStandsForTheNextOneAtTheTop) {
  game.dressEvolveSprites.resize(3);
  game.LoadDressFillBar(45);
  EXPECT_EQ(Shown().next, 2);
}

// With thresholds 10 and 10 the span is zero, and (12 - 10) / 0 has no usable result; the bar
// shows 1 instead. The next call moves on to the span from 10 to 30, where 12 gives 2 / 20 = 0.1.
TEST_F(DressBarTest, RepeatedThresholdShowsAFullBarRatherThanNoNumber) {
  game.dressEvolveXps = {10.0f, 10.0f, 30.0f};
  game.LoadDressFillBar(0);
  game.IncreaseDressFillBar(12);
  EXPECT_EQ(Shown(), (Bar{"10", "10", 1, 1.0f, 1, 2}));
  game.IncreaseDressFillBar(0);
  EXPECT_EQ(Shown(), (Bar{"10", "30", 2, 0.1f, 2, 3}));
}

TEST_F(DressBarTest, FractionalThresholdsShowTheirDigits) {
  game.dressEvolveXps = {7.5f, 18.25f};
  game.LoadDressFillBar(10);
  const Bar bar = Shown();
  EXPECT_EQ(bar.from, "7.5");
  EXPECT_EQ(bar.to, "18.25");
}

// Reads thresholds through a real file. The argument is pasted in as raw JSON, so a test can pass
// text that is not an array at all.
class DressTuningFile : public ::testing::Test {
 protected:
  DressTuning Read(const char* thresholds) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the read below opens the file.
    std::ofstream(path) << R"({"dress": {"evolveXps": )" << thresholds << "}}";
    const auto tuning = GameData::Read<DressTuning>({path, "game"});
    // Refused thresholds do not cost the whole section: a tuning still comes back, holding the
    // built-in list.
    EXPECT_NE(tuning, nullptr);
    return tuning ? *tuning : DressTuning{};
  }

  // Declared before path, whose initialiser uses it.
  engine::testing::TempDirectory folder;
  std::filesystem::path path = folder.path() / "game.json";
};

TEST_F(DressTuningFile, ThresholdsThatCannotEvolveADressAreRefusedForTheBuiltInOnes) {
  const std::vector<float> builtIn = DressTuning{}.evolveXps;
  const struct {
    const char* thresholds;
    const char* error;  // after "<file>: "
  } cases[] = {
      {"[]", "dress.evolveXps: expected 1 to 64 thresholds"},
      {"[10, 0, 30]", "dress.evolveXps[1]: expected a positive number"},
      {"[10, 30, 20]", "dress.evolveXps[2]: expected at least the threshold before it"},
      {"[10, \"x\"]", "dress.evolveXps[1]: expected a number"},
      {"12", "dress.evolveXps: expected an array"},
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    EXPECT_EQ(Read(c.thresholds).evolveXps, builtIn) << c.thresholds;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, path.string() + ": " + c.error))
        << c.thresholds;
  }
  // Equal neighbours are allowed; a threshold is refused only when it is below the one before it.
  EXPECT_EQ(Read("[5, 5, 40]").evolveXps, (std::vector<float>{5, 5, 40}));
}

TEST(DressTuning, ShippedThresholdsHaveAPictureForEveryDress) {
  const auto tuning = testing::LoadShippedGameData<DressTuning>();
  ASSERT_NE(tuning, nullptr);
  engine::LogCapture log;
  // Asks with exactly one picture more than there are thresholds, the smallest count that keeps
  // the whole list.
  EXPECT_EQ(tuning->ThresholdsFor(tuning->evolveXps.size() + 1), tuning->evolveXps);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Five thresholds separate six dresses, so four pictures are too few and the built-in list is
// used. With two pictures there is room for one threshold, so even the built-in list is cut down
// to its first, 10.
TEST(DressTuning, TooFewPicturesFallBackToTheBuiltInThresholds) {
  DressTuning tuning;
  tuning.evolveXps = {1, 2, 3, 4, 5};
  engine::LogCapture log;
  EXPECT_EQ(tuning.ThresholdsFor(4), DressTuning{}.evolveXps);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "5 thresholds need 6 dress pictures, the game has 4"));
  EXPECT_EQ(tuning.ThresholdsFor(2), std::vector<float>{10});
}

}  // namespace
}  // namespace game
