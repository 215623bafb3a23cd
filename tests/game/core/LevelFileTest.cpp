#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "game/core/DPManager.h"
#include "game/core/EX_LevelManager.h"
#include "game/core/LevelLoader.h"
#include "game/core/LevelTrack.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"

namespace game {
namespace {

using engine::LogLevel;

// Level files written into an assets folder of the test's own.
class LevelFile : public engine::testing::EngineTest {
 protected:
  LevelFile() {
    std::filesystem::create_directories(assets.path() / "levels");
    engine::Resources::SetRoot(assets.path());
    LevelLoader::EnsureRegistered();
  }

  std::shared_ptr<const EX_Level> LoadText(const std::string& text) {
    std::ofstream(assets.path() / "levels" / "Level_test.json") << text;
    return engine::Resources::Load<EX_Level>("Levels/Level_test");
  }

  std::string file() const { return (assets.path() / "levels" / "Level_test.json").string(); }

  engine::testing::TempDirectory assets;
};

TEST_F(LevelFile, BuildsTheTrackAndThePlacedObjects) {
  const auto level = LoadText(R"({
    "version": 1,
    "track": {"length": 320, "width": 12, "theme": "later"},
    "objects": [
      {"kind": "Marker", "position": [1, 0, 50], "rotation": [0, 90, 0], "scale": [2, 2, 2],
       "settings": {"name": "Gate spot"}},
      {"kind": "Marker"}
    ]
  })");
  ASSERT_NE(level, nullptr);
  level->InitiliazeLevel();

  const engine::GameObject* root = scene().Find("Level_test");
  ASSERT_NE(root, nullptr);
  const auto* track = root->GetComponentInChildren<LevelTrack>();
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->length, 320.0f);
  EXPECT_EQ(track->width, 12.0f);
  const engine::GameObject* spot = scene().Find("Gate spot");
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(spot->transform().parent(), &root->transform());
  EXPECT_EQ(spot->transform().position(), glm::vec3(1, 0, 50));
  EXPECT_NEAR(spot->transform().eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(spot->transform().localScale(), glm::vec3(2));
  EXPECT_NE(scene().Find("Marker"), nullptr);
}

TEST_F(LevelFile, BadObjectIsLeftOutAndNamedWithFileIndexAndField) {
  engine::LogCapture log;
  const auto level = LoadText(R"({
    "version": 1,
    "track": {"length": 300, "width": 10},
    "objects": [
      {"kind": "Marker", "settings": {"name": "first"}},
      {"kind": "Marker", "position": [0, 1], "settings": {"name": "bad pose"}},
      {"kind": "Gate", "settings": {"name": "unknown"}},
      {"kind": "Marker", "settings": {"name": 7}},
      {"kind": "Marker", "settings": {"name": "last"}}
    ]
  })");
  ASSERT_NE(level, nullptr);
  level->InitiliazeLevel();

  EXPECT_NE(scene().Find("first"), nullptr);
  EXPECT_NE(scene().Find("last"), nullptr);
  EXPECT_EQ(scene().Find("bad pose"), nullptr);
  EXPECT_EQ(scene().Find("unknown"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           file() + ": objects[1].position: expected an array of 3 numbers"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, file() + ": objects[2].kind: unknown kind \"Gate\""));
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, file() + ": objects[3].settings.name: expected a string"));
}

TEST_F(LevelFile, BadDocumentLoadsNothing) {
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {R"({"track": {"length": 1, "width": 1}})", "version: expected an integer"},
      {R"({"version": 2, "track": {"length": 1, "width": 1}})", "version: 2 is not a version"},
      {R"({"version": 1})", "track: expected an object"},
      {R"({"version": 1, "track": {"length": -3, "width": 1}})",
       "track.length: expected a positive"},
      {R"({"version": 1, "track": {"length": 1, "width": 1}, "objects": {}})", "objects: expected"},
      {R"([1, 2])", "expected an object"},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.text);
    engine::LogCapture log;
    EXPECT_EQ(LoadText(bad.text), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, file() + ": " + bad.problem));
  }
}

TEST(LevelAssets, EveryEntryOfTheDefaultOrderLoads) {
  engine::Resources::SetRoot(SNAKELOCKS_ASSETS_DIR);
  LevelLoader::EnsureRegistered();
  const auto order = EX_LevelManager::SplitLevelOrder(DPManager::kLevels);
  ASSERT_EQ(order.size(), 85u);
  engine::LogCapture log;
  for (const std::string& entry : order) {
    EXPECT_NE(engine::Resources::Load<EX_Level>("Levels/Level_" + entry), nullptr) << entry;
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  engine::Resources::SetRoot({});
}

}  // namespace
}  // namespace game
