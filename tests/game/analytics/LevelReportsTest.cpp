#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EventManager.h"
#include "game/core/SceneContract.h"
#include "game/ui/EX_UIManager.h"
#include "tests/game/core/GameSceneTest.h"

namespace game {
namespace {

using engine::LevelProgress;
using engine::LevelReport;
using ::testing::ElementsAre;

constexpr LevelReport Started(int level) {
  return {LevelProgress::Started, level};
}
constexpr LevelReport Completed(int level) {
  return {LevelProgress::Completed, level};
}
constexpr LevelReport Failed(int level) {
  return {LevelProgress::Failed, level};
}

// What the analytics SDK hears over several loads of the game scene, moved on by the game's
// own controls.
class LevelReports : public testing::GameSceneTest {
 protected:
  // The scene through its first frame, from the preferences as they stand.
  void Start() {
    LoadGame();
    RunFrames(1);
  }
  // A control that reloads, then the new load's first frame.
  template <class Control>
  void Press(Control control) {
    (EX_UIManager::Instance()->*control)();
    RunFrames(2);
  }
  EX_GameManager& manager() { return *EX_GameManager::Instance(); }
};

TEST_F(LevelReports, FreshInstallReplayAndNextLevelReportEachLevelAsItIsShown) {
  Start();
  manager().StartGame();
  manager().Win();
  manager().Win();
  Press(&EX_UIManager::ReplayButton);
  manager().StartGame();
  manager().Win();
  Press(&EX_UIManager::NextLevelButton);
  manager().StartGame();
  manager().Lose();
  manager().Win();
  Press(&EX_UIManager::ReplayButton);
  EXPECT_THAT(analytics.reports(), ElementsAre(Started(1), Completed(1), Started(1), Completed(1),
                                               Started(2), Failed(2), Started(2)));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kLevel, -1), 1);
}

TEST_F(LevelReports, LevelStartIsReportedBeforeTheScreensHearTheLevelIsReady) {
  struct Listener {
    const engine::RecordingAnalytics* analytics;
    std::size_t reportsHeard = 0;
    void Heard() { reportsHeard = analytics->reports().size(); }
  } listener{&analytics};
  LoadGame();
  EventManager::OnLevelReady.Add<&Listener::Heard>(listener);
  RunFrames(1);
  EventManager::OnLevelReady.Remove<&Listener::Heard>(listener);
  EXPECT_EQ(listener.reportsHeard, 1u);
}

}  // namespace
}  // namespace game
