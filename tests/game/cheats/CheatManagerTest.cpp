#include "game/cheats/CheatManager.h"

#include <array>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ScriptedInput.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/cheats/CheatCode.h"
#include "game/cheats/CheatScene.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_LevelManager.h"
#include "game/core/SceneContract.h"
#include "game/economy/EX_CurrencyManager.h"
#include "game/scene/GameScene.h"
#include "tests/game/core/GameSceneTest.h"
#include "tests/support/ShippedGameData.h"

namespace game {
namespace {

// The game scene with the cheat panel, played through taps on the screen.
class CheatPanelTest : public testing::GameSceneTest {
 protected:
  CheatPanelTest() { app->SetInputSource(&input); }
  ~CheatPanelTest() override { app->SetInputSource(nullptr); }

  void LoadGameWithCheats() {
    app->LoadScene([](engine::Scene& scene) {
      BuildGameScene(scene);
      // A game scene that does not build the panel itself gets it here.
      if (scene.Find(CheatScene::kCanvasName) != nullptr) return;
      CheatScene::Build(scene, *scene.FindObjectOfType<CheatManager>(),
                        *scene.FindObjectOfType<EX_GameManager>()->player);
    });
    RunFrames(1);
  }

  static CheatManager& cheats() { return *CheatManager::Instance(); }
  engine::GameObject& Control(std::string_view name) {
    engine::GameObject* control = scene().Find(name);
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }

  // A press on the control's centre in one frame, the lift in the next: a click, if the
  // control is the topmost under the finger. Then a frame for what the click set off: a
  // scene it reloaded starts.
  void Tap(const engine::GameObject& control) {
    const auto* rect = control.GetComponent<engine::RectTransform>();
    const auto* canvas = control.GetComponentInParent<engine::Canvas>();
    ASSERT_TRUE(rect != nullptr && canvas != nullptr) << control.name();
    const std::array<glm::vec3, 4> corners = rect->GetWorldCorners();
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    input.PressFinger(0, canvas->CanvasToScreenPoint({centre.x, centre.y}));
    RunFrames(1);
    input.ReleaseFinger(0);
    RunFrames(2);
  }
  void Tap(std::string_view name) { Tap(Control(name)); }
  // Taps the tap areas in the order the letters spell.
  void TapCode(std::string_view letters) {
    for (const char letter : letters)
      Tap(letter == CheatCode::kLeft ? "LeftTapArea" : "RightTapArea");
  }
  void PressKey(engine::KeyCode key) {
    input.PressKey(key);
    RunFrames(1);
    input.ReleaseKey(key);
    RunFrames(1);
  }
  std::string Label(const engine::Ref<engine::GameObject>& control) {
    return std::string(control->GetComponentInChildren<engine::TextLabel>(true)->text());
  }
  bool PanelOpen() {
    return cheats().CheatPanel->activeSelf() && engine::Time::timeScale() == 0.0f &&
           engine::PlayerPrefs::GetInt(PrefKeys::kCheatPanelOn) == 1;
  }
  bool PanelClosed() {
    return !cheats().CheatPanel->activeSelf() && engine::Time::timeScale() == 1.0f &&
           engine::PlayerPrefs::GetInt(PrefKeys::kCheatPanelOn) == 0;
  }

  engine::ScriptedInput input;
};

TEST_F(CheatPanelTest, TheShippedCodeOpensThePanelPausedAndTheCloseControlResumes) {
  LoadGameWithCheats();
  const auto shipped = testing::LoadShippedGameData<CheatCode>();
  ASSERT_NE(shipped, nullptr);
  EXPECT_EQ(cheats().PanelCode, shipped->panelCode);
  EXPECT_TRUE(PanelClosed());
  // The tap areas work unseen, above the start screen's play control.
  for (const char* area : {"LeftTapArea", "RightTapArea"}) {
    EXPECT_EQ(Control(area).GetComponent<engine::Image>()->colour().a, 0.0f) << area;
  }
  TapCode(shipped->panelCode);
  EXPECT_TRUE(PanelOpen());
  EXPECT_EQ(EX_GameManager::Instance()->state, EX_GameManager::STATE::Pause);
  Tap("CloseCheatPanel");
  EXPECT_TRUE(PanelClosed());
}

// The record keeps the last six taps and matches the code against the last taps of its own
// length, so a shorter code opens the panel whenever it is tapped, not only as the first taps.
TEST_F(CheatPanelTest, ThePanelOpensWhenTheLastTapsSpellTheCode) {
  LoadGameWithCheats();
  const struct {
    const char* code;
    const char* taps;
    bool opens;
  } cases[] = {
      {"LRLRRL", "LRLRRL", true}, {"LRLRRL", "RLRLRRL", true},    {"LRLRRL", "LRRLRRLRLRRL", true},
      {"LRLRRL", "LRLRR", false}, {"LRLRRL", "LRLRRR", false},    {"RRLL", "RRLL", true},
      {"RRLL", "LLRRLL", true},   {"RRLL", "LRLRLRLRRRLL", true}, {"RRLL", "RRLRLL", false},
      {"", "LRLRRL", false},
  };
  for (const auto& c : cases) {
    cheats().CloseCheatPanel();
    cheats().CurrentCheatText.clear();
    cheats().PanelCode = c.code;
    TapCode(c.taps);
    EXPECT_EQ(cheats().CheatPanel->activeSelf(), c.opens) << c.code << " after " << c.taps;
    EXPECT_LE(cheats().CurrentCheatText.size(), CheatCode::kMaxLength);
  }
}

TEST_F(CheatPanelTest, TheMoneyButtonPaysAHundredMillionAtOnce) {
  LoadGameWithCheats();
  EX_CurrencyManager& currency = *EX_CurrencyManager::Instance();
  ASSERT_EQ(currency.IncomeMultiplier(), 1.0f);
  const float before = currency.Money();
  cheats().OpenCheatPanel();
  RunFrames(1);
  Tap("AddMoney");
  EXPECT_EQ(currency.Money(), before + CheatManager::kMoneyGift);
  EXPECT_EQ(currency.MoneyText->text(), EX_CurrencyManager::MoneyToText(currency.Money()));
}

// The screens' developer key opens the panel; the panel's level step reloads, and the next
// scene starts on the next level with the panel open and the game paused.
TEST_F(CheatPanelTest, APanelLeftOpenAcrossTheLevelStepIsOpenAndPausedInTheNextScene) {
  LoadGameWithCheats();
  PressKey(engine::KeyCode::C);
  ASSERT_TRUE(PanelOpen());
  Tap("NextLevel");
  EXPECT_EQ(EX_LevelManager::Instance()->currentLevelNumber, 1);
  EXPECT_TRUE(PanelOpen());
  Tap("PrevLevel");
  EXPECT_EQ(EX_LevelManager::Instance()->currentLevelNumber, 0);
  EXPECT_TRUE(PanelOpen());
  // No level comes before the first: the step stays.
  Tap("PrevLevel");
  EXPECT_EQ(EX_LevelManager::Instance()->currentLevelNumber, 0);
}

TEST_F(CheatPanelTest, TheSpeedSwitchShowsTheSpeedButtonAndTwiceRestoresIt) {
  LoadGameWithCheats();
  cheats().OpenCheatPanel();
  RunFrames(1);
  EXPECT_EQ(Label(cheats().SpeedONOFFButton), CheatManager::kSpeedOffText);
  EXPECT_FALSE(cheats().SpeedButton->activeSelf());
  Tap("SpeedONOFFButton");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kCheatSpeedBtn), 1);
  EXPECT_EQ(Label(cheats().SpeedONOFFButton), CheatManager::kSpeedOnText);
  EXPECT_TRUE(cheats().SpeedButton->activeSelf());
  Tap("SpeedONOFFButton");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kCheatSpeedBtn, -1), 0);
  EXPECT_EQ(Label(cheats().SpeedONOFFButton), CheatManager::kSpeedOffText);
  EXPECT_FALSE(cheats().SpeedButton->activeSelf());
}

TEST_F(CheatPanelTest, TheAdsSwitchFromTheDefaultTurnsAdsOffAndReplays) {
  ASSERT_FALSE(engine::PlayerPrefs::HasKey(PrefKeys::kShowAds));
  LoadGameWithCheats();
  cheats().OpenCheatPanel();
  RunFrames(1);
  EXPECT_EQ(Label(cheats().AdsONOFFButton), CheatManager::kAdsOnText);
  Tap("AdsONOFFButton");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kShowAds, -1), 0);
  // The replayed scene shows the flag it starts with.
  EXPECT_EQ(Label(cheats().AdsONOFFButton), CheatManager::kAdsOffText);
  Tap("AdsONOFFButton");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kShowAds, -1), 1);
  EXPECT_EQ(Label(cheats().AdsONOFFButton), CheatManager::kAdsOnText);
}

TEST_F(CheatPanelTest, ResetOnTheLevelCompleteScreenForgetsEverythingAndStartsTheFirstLevel) {
  engine::PlayerPrefs::SetInt(PrefKeys::kLevel, 3);
  engine::PlayerPrefs::SetFloat(PrefKeys::kCurrency, 500.0f);
  LoadGameWithCheats();
  EX_GameManager::Instance()->StartGame();
  EX_GameManager::Instance()->Win();
  ASSERT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kLevel), 4);
  cheats().OpenCheatPanel();
  RunFrames(1);
  Tap("ResetGame");
  EXPECT_EQ(EX_LevelManager::Instance()->currentLevelNumber, 0);
  EXPECT_EQ(EX_CurrencyManager::Instance()->Money(), 0.0f);
  EXPECT_TRUE(PanelClosed());
}

TEST_F(CheatPanelTest, PlayHidesTheTapAreasAndTheSpeedModeReachesTheRunnerForTheSceneOnly) {
  engine::PlayerPrefs::SetInt(PrefKeys::kCheatSpeedBtn, 1);
  LoadGameWithCheats();
  PlayerController& runner = *EX_GameManager::Instance()->player;
  EXPECT_TRUE(cheats().Buttons->activeSelf());
  ASSERT_TRUE(cheats().SpeedButton->activeSelf());
  for (auto* image : cheats().SpeedButton->GetComponentsInChildren<engine::Image>()) {
    EXPECT_EQ(image->colour().a, 0.0f) << image->gameObject().name();
  }
  EX_GameManager::Instance()->StartGame();
  EXPECT_FALSE(cheats().Buttons->activeSelf());
  Tap(*cheats().SpeedButton);
  EXPECT_TRUE(cheats().speedMode);
  EXPECT_TRUE(runner.speedMode);
  PressKey(engine::KeyCode::Z);
  EXPECT_FALSE(runner.speedMode);
  PressKey(engine::KeyCode::Z);
  EXPECT_TRUE(runner.speedMode);
  Reload();
  EXPECT_FALSE(cheats().speedMode);
  EXPECT_FALSE(EX_GameManager::Instance()->player->speedMode);
  EXPECT_TRUE(cheats().Buttons->activeSelf());
}

}  // namespace
}  // namespace game
