/*
 * Checks which level the manager puts into the game scene for a saved "level" number and a
 * "levels" order, and what plays when that choice cannot. The number is a zero-based index into
 * the comma-separated order; past its end an entry is drawn. A level that fails to load gives way
 * to the order's first entry, and if that fails too, to a built-in track. The preferences are read
 * when the scene is built, so tests set them before LoadGame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_LevelManager.h"
#include "game/core/LevelTrack.h"
#include "game/core/SceneContract.h"
#include "game/runner/PlayerController.h"
#include "game/runner/PlayerScene.h"
#include "tests/game/core/GameSceneTest.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::PlayerPrefs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LevelLoading : public testing::GameSceneTest {
 protected:
  EX_LevelManager& Load(int savedLevel, std::string_view order) {
    PlayerPrefs::SetInt("level", savedLevel);
    PlayerPrefs::SetString("levels", order);
    LoadGame();
    return *EX_LevelManager::Instance();
  }

  // The names of the level contents in the scene ("Level_3").
  std::vector<std::string> LevelContents() const {
    std::vector<std::string> names;
    for (const auto& object : app->scene().objects()) {
      if (object->name().starts_with("Level_")) names.push_back(object->name());
    }
    return names;
  }
};

// The split gives one entry more than there are commas, so ",3," has three and the empty text has
// one empty entry, not none. Nothing is trimmed: "1, 2" yields " 2" with its space.
TEST(LevelOrder, IsCutAtEveryCommaKeepingSpacesAndEmptyEntries) {
  using Entries = std::vector<std::string>;
  EXPECT_EQ(EX_LevelManager::SplitLevelOrder("1, 2"), (Entries{"1", " 2"}));
  EXPECT_EQ(EX_LevelManager::SplitLevelOrder(""), (Entries{""}));
  EXPECT_EQ(EX_LevelManager::SplitLevelOrder("5"), (Entries{"5"}));
  EXPECT_EQ(EX_LevelManager::SplitLevelOrder(",3,"), (Entries{"", "3", ""}));
}

TEST_F(LevelLoading, FreshInstallPlaysTheFirstEntryOfTheDefaultOrder) {
  LoadGame();
  const EX_LevelManager& manager = *EX_LevelManager::Instance();
  EXPECT_EQ(manager.currentLevelNumber, 0);
  EXPECT_EQ(manager.levelCount, 85);
  EXPECT_THAT(LevelContents(), ElementsAre("Level_1"));
  const engine::GameObject* track = scene().Find("Track");
  ASSERT_NE(track, nullptr);
  ASSERT_NE(track->GetComponent<LevelTrack>(), nullptr);
  EXPECT_EQ(track->GetComponent<LevelTrack>()->width, 10.0f);
}

TEST_F(LevelLoading, SavedNumberIndexesTheOrder) {
  // Index 7 is the eighth entry, Level_8 in the default order. The time scale of 0 stands for a
  // halted game; loading the level must set it back to 1.
  PlayerPrefs::SetInt("level", 7);
  engine::Time::SetTimeScale(0.0f);
  LoadGame();
  EXPECT_THAT(LevelContents(), ElementsAre("Level_8"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LevelLoading, SingleEntryOrderPlaysThatEntryForEveryNumber) {
  // 3 lies past the end of a one-entry order, where the draw can give just index 0.
  for (const int saved : {0, 3}) {
    SCOPED_TRACE(saved);
    const EX_LevelManager& manager = Load(saved, "5");
    EXPECT_THAT(LevelContents(), ElementsAre("Level_5"));
    EXPECT_EQ(manager.levelnumber, 0);
  }
}

TEST_F(LevelLoading, PastTheEndEveryLoadDrawsAnEntry) {
  // 10 lies past the three entries, so each load draws one. The saved number stays 10 and the
  // drawn index goes to levelnumber. The entry at index i of this order is i + 1, which lets the
  // check below build the level's name from the index.
  Load(10, "1,2,3");
  std::set<std::string> played;
  for (int load = 0; load < 8; ++load) {
    // Reload builds the scene anew, so the manager is looked up again on each round.
    const EX_LevelManager& manager = *EX_LevelManager::Instance();
    ASSERT_THAT(LevelContents(), ElementsAre("Level_" + std::to_string(manager.levelnumber + 1)));
    EXPECT_EQ(manager.loadedLevelName, LevelContents().front());
    EXPECT_EQ(manager.currentLevelNumber, 10);
    played.insert(LevelContents().front());
    Reload();
  }
  EXPECT_GT(played.size(), 1u);
}

TEST_F(LevelLoading, WhenNoLevelOfTheOrderLoadsTheBuiltInTrackCarriesTheRunner) {
  struct Case {
    const char* name;
    int savedLevel;
    const char* order;
    int levelCount;
    const char* lookedFor;
    const char* error;
  };
  // An empty order still counts one entry, the empty text, so the name looked for is the bare
  // prefix. In the second case number 1 picks "42", then the first entry "41" is tried as the
  // replacement.
  const Case cases[] = {
      {"empty order: the bare prefix", 0, "", 1, "\"Levels/Level_\"",
       "EX_LevelManager: entry \"\" of the level order failed to load; the built-in level plays"},
      {"chosen and first entry missing", 1, "41,42", 2, "\"Levels/Level_41\"",
       "EX_LevelManager: entry \"42\" and the first entry \"41\" of the level order failed to "
       "load; the built-in level plays"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    EX_LevelManager& manager = Load(c.savedLevel, c.order);
    EXPECT_EQ(manager.levelCount, c.levelCount);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.lookedFor));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    EXPECT_THAT(LevelContents(), ElementsAre("Level_BuiltIn"));
    EXPECT_EQ(manager.loadedLevelName, "built-in");
    EXPECT_NE(manager.CurrentLevel(), nullptr);
    const LevelTrack* track = scene().FindObjectOfType<LevelTrack>();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->length, 300.0f);
    EXPECT_EQ(track->width, 10.0f);
    // Its finish road, which the game scene's kinds build, ends it.
    RunFrames(1);
    EXPECT_NE(scene().FindWithTag(Tags::kFinish), nullptr);
    EXPECT_NE(scene().FindWithTag(Tags::kEnd), nullptr);

    EX_GameManager& game = *EX_GameManager::Instance();
    game.StartGame();
    // After 90 frames the runner must still be at height 0, so the built-in track holds it up, and
    // more than 1 past its start.
    RunFrames(90);
    const glm::vec3 runner = game.player->transform().position();
    EXPECT_NEAR(runner.y, 0.0f, 0.05f);
    EXPECT_GT(runner.z, PlayerScene::kStartZ + 1.0f);
  }
}

TEST_F(LevelLoading, ManagerMadeAfterTheSceneWasBuiltReadsTheNumberButLoadsNothing) {
  // No level manager in the scene: the game manager's first use of it makes its holder.
  PlayerPrefs::SetInt("level", 3);
  // The unusual scale shows that this manager leaves time alone, where one that loads a level sets
  // the scale to 1.
  engine::Time::SetTimeScale(0.5f);
  engine::LogCapture log;
  EX_GameManager& game = scene().CreateGameObject("Game").AddComponent<EX_GameManager>();
  RunFrames(1);
  game.StartGame();
  game.Win();
  ASSERT_TRUE(HasObject("EX_LevelManager (Singleton)"));
  EXPECT_EQ(EX_LevelManager::Instance()->currentLevelNumber, 3);
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "EX_LevelManager on 'EX_LevelManager (Singleton)': made after the scene "
                           "was built, so it loads no level; it reads \"level\" as 3"));
  EXPECT_THAT(LevelContents(), IsEmpty());
  EXPECT_EQ(scene().Find("Track"), nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);

  // In the game scene, a second manager made mid-run adds no second level either.
  LoadGame();
  RunFrames(1);
  scene().CreateGameObject("Late").AddComponent<EX_LevelManager>();
  // Win raised the saved number from 3 to 4, and index 4 of the default order is Level_5.
  EXPECT_THAT(LevelContents(), ElementsAre("Level_5"));
  EXPECT_EQ(scene().FindObjectsOfType<LevelTrack>().size(), 1u);
}

TEST_F(LevelLoading, EntryThatWouldLeaveTheLevelsFolderIsRefusedAndTheFirstIsPlayed) {
  // None of these holds a comma, so each stays one entry of the order. The length 3 keeps the zero
  // character in the last string, which would otherwise end after "x".
  const std::vector<std::string> escaping = {"../../secret", "sub/Level_2", "a\\b", "/etc/passwd",
                                             std::string("x\0y", 3)};
  for (const std::string& bad : escaping) {
    SCOPED_TRACE(bad);
    engine::LogCapture log;
    Load(1, "2," + bad);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused level name"));
    EXPECT_THAT(LevelContents(), ElementsAre("Level_2"));
  }
}

TEST_F(LevelLoading, MissingAssetIsReplacedByTheFirstEntry) {
  engine::LogCapture log;
  const EX_LevelManager& manager = Load(1, "3,42");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Levels/Level_42\""));
  EXPECT_THAT(LevelContents(), ElementsAre("Level_3"));
  EXPECT_EQ(manager.loadedLevelName, "Level_3");
}

TEST_F(LevelLoading, IndexOperationsStayInsideTheList) {
  EX_LevelManager& manager = Load(0, "1");
  // The order gives one level; listing it twice makes 0 and 1 the valid indexes, so 2 and -1 are
  // the nearest ones outside.
  manager.levels.push_back(manager.levels.front());
  engine::LogCapture log;

  EXPECT_EQ(manager.LoadLevel(2), nullptr);
  EXPECT_EQ(manager.LoadLevel(-1), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid Level Index"));
  EXPECT_EQ(manager.CurrentLevelIndex(), 0);

  EXPECT_NE(manager.NextLevel(), nullptr);
  EXPECT_EQ(manager.CurrentLevelIndex(), 1);
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "End Of Level Count"));
  // From the last index, 1, the next level wraps to 0 with a warning but still returns a level.
  EXPECT_NE(manager.NextLevel(), nullptr);
  EXPECT_EQ(manager.CurrentLevelIndex(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "End Of Level Count"));
  EXPECT_EQ(manager.RestartLevel(), manager.levels[0]);
  EXPECT_EQ(manager.LevelCount(), 2);
}

}  // namespace
}  // namespace game
