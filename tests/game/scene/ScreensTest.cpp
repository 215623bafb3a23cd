/*
 * Works the game scene's screens by calling the methods of EX_UIManager, then checks which panels
 * show, what is saved and whether a reload is asked for. Load() saves a level, builds the scene
 * and runs one frame before a test touches the screens. PlayerPrefs carries the level from one
 * scene to the next, so the replay and level design tests read their outcome there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/Haptics.h"
#include "game/core/EX_GameManager.h"
#include "game/core/SceneContract.h"
#include "game/ui/EX_UIManager.h"
#include "tests/game/core/GameSceneTest.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// The game scene's screens as the program builds them.
class Screens : public testing::GameSceneTest {
 protected:
  // The level must be saved before LoadGame(), so that the new scene starts on it. Saved levels
  // count from 0: the default level gives labels that read LEVEL 1.
  EX_UIManager& Load(int level = 0) {
    PlayerPrefs::SetInt(PrefKeys::kLevel, level);
    LoadGame();
    RunFrames(1);
    return *EX_UIManager::Instance();
  }
  // An empty reference counts as not shown, and so does an active object under an inactive parent.
  static bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
  }
};

TEST_F(Screens, FreshInstallHasVibrationOnAndSoundOffAndTheSwitchesFlipThem) {
  EX_UIManager& screens = Load();
  // In both pairs index 1 is the object shown for on and index 0 the one for off.
  EXPECT_TRUE(Shown(screens.HapticButtonUIs[1]));
  EXPECT_FALSE(Shown(screens.HapticButtonUIs[0]));
  EXPECT_TRUE(Shown(screens.SoundButtonUIs[0]));
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f) << "silent until sound is switched on";
  EXPECT_TRUE(engine::Haptics::hapticsActive());

  screens.SoundButton();
  EXPECT_TRUE(Shown(screens.SoundButtonUIs[1]));
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  // The fallback 0 is the opposite of the value expected, so a switch that saved nothing fails
  // here. The haptic check below does the same with a fallback of 1.
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kSoundOn, 0), 1);
  screens.HapticButton();
  EXPECT_TRUE(Shown(screens.HapticButtonUIs[0]));
  EXPECT_FALSE(engine::Haptics::hapticsActive());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kHapticOn, 1), 0);
}

TEST_F(Screens, PlayShowsTheInPlayScreenAndItsProgressToTheFinish) {
  EX_UIManager& screens = Load();
  EXPECT_TRUE(Shown(screens.playButton));
  EXPECT_FALSE(Shown(screens.playUi));
  screens.PlayButton();
  EX_GameManager::Instance()->StartGame();
  RunFrames(120);
  EXPECT_FALSE(Shown(screens.playButton));
  EXPECT_TRUE(Shown(screens.playUi));
  EXPECT_GT(screens.progressionSlider->value(), 0.0f);
  EXPECT_LT(screens.progressionSlider->value(), 0.2f);
  for (const auto& label : screens.levelTxts) EXPECT_EQ(label->text(), "LEVEL 1");
  // No finish ahead gives no progress, not NaN.
  screens.UpdateProgressBar(5.0f, 0.0f);
  EXPECT_EQ(screens.progressionSlider->value(), 0.0f);
}

struct Replay {
  const char* name;
  int level;
  bool win;
  int levelAfterWin;  // -1: leave the saved level as the win left it
  int replayed;
};

TEST_F(Screens, ReplayLoadsTheLevelJustWonOrTheCurrentOne) {
  // A replay after winning level 3 must load 3 again, whatever level the win saved. The second row
  // sets the saved level back to 0 after the win, and the replay must then stay at 0 and not go
  // below it.
  const std::vector<Replay> cases = {
      {"after a win", 3, true, -1, 3},
      {"after a win with level at 0", 0, true, 0, 0},
      {"after a loss", 2, false, -1, 2},
  };
  for (const Replay& c : cases) {
    SCOPED_TRACE(c.name);
    EX_UIManager& screens = Load(c.level);
    EX_GameManager& manager = *EX_GameManager::Instance();
    manager.StartGame();
    c.win ? manager.Win() : manager.Lose();
    if (c.levelAfterWin >= 0) PlayerPrefs::SetInt(PrefKeys::kLevel, c.levelAfterWin);
    screens.ReplayButton();
    EXPECT_TRUE(scene().reloadRequested());
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kLevel, -1), c.replayed);
    RunFrames(1);
  }
}

TEST_F(Screens, LevelDesignStepsStopAtTheFirstLevelAndHaveNoEnd) {
  EX_UIManager& screens = Load(0);
  // At level 0 a step back must neither reload nor change the saved level. This is checked before
  // the step forward, which asks for a reload itself.
  screens.PreviousLevelButtonForLevelDesign();
  EXPECT_FALSE(scene().reloadRequested());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kLevel, -1), 0);
  screens.NextLevelButtonForLevelDesign();
  EXPECT_TRUE(scene().reloadRequested());
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kLevel, -1), 1);
}

TEST_F(Screens, SkippingTheReviveShowsGameOverOnceAndReviveReplays) {
  EX_UIManager& screens = Load();
  screens.ShowRevivePanel();
  EXPECT_TRUE(Shown(screens.revivePanel));
  RunFrames(30);
  screens.SkipButton();
  EXPECT_FALSE(Shown(screens.revivePanel));
  EXPECT_TRUE(Shown(screens.gameOverPanel));
  // Hidden by hand, so that a countdown still running after the skip would be caught showing it
  // again in the four seconds that follow.
  screens.gameOverPanel->SetActive(false);
  RunFrames(4 * 60);
  EXPECT_FALSE(Shown(screens.gameOverPanel)) << "the countdown's end does not show it again";

  screens.ShowRevivePanel();
  screens.ReviveButton();
  EXPECT_FALSE(Shown(screens.revivePanel));
  EXPECT_TRUE(scene().reloadRequested()) << "a revive has no run to go back to: it replays";
}

}  // namespace
}  // namespace game
