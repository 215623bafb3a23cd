#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/AssetReloader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/LevelTrack.h"
#include "game/ui/AssetErrorBanner.h"
#include "tests/game/core/GameSceneTest.h"
#include "tests/support/TempDirectory.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The game as the desktop program builds it, on a copy of the assets that the test edits.
class LiveReload : public testing::GameSceneTest {
 protected:
  LiveReload() {
    fs::copy(SNAKELOCKS_ASSETS_DIR, assets.path(), fs::copy_options::recursive);
    engine::Resources::SetRoot(assets.path());
    app->LoadScene([](engine::Scene& scene) {
      BuildGameScene(scene);
      AssetErrorBanner::Build(scene, engine::AssetReloader::EnsureIn(scene));
    });
    RunFrames(1);
  }

  std::string Read(const std::string& file) const {
    std::ifstream in(assets.path() / file);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Rewrites the file, stamped later than any earlier write even on a coarse clock.
  void Write(const std::string& file, const std::string& text) {
    const fs::path path = assets.path() / file;
    std::ofstream(path, std::ios::trunc) << text;
    m_stamp += std::chrono::seconds(2);
    fs::last_write_time(path, fs::last_write_time(path) + m_stamp);
  }
  // Long enough for the reloader to look at the files, and for a reload to be carried out.
  void WaitForALook() { RunFrames(static_cast<int>(engine::AssetReloader::kLookSeconds * 60) + 2); }
  const AssetErrorBanner& banner() { return *scene().FindObjectOfType<AssetErrorBanner>(); }

  engine::testing::TempDirectory assets;

 private:
  fs::file_time_type::duration m_stamp{};
};

TEST_F(LiveReload, ChangedLevelRestartsTheLevelWithItsNewContent) {
  const LevelTrack* before = LevelTrack::Active();
  ASSERT_EQ(before->length, 470.0f);
  std::string level = Read("levels/Level_1.json");
  level.replace(level.find("\"length\": 470"), 13, "\"length\": 300");
  Write("levels/Level_1.json", level);

  WaitForALook();
  ASSERT_NE(LevelTrack::Active(), nullptr);
  EXPECT_NE(LevelTrack::Active(), before) << "the scene was built again";
  EXPECT_EQ(LevelTrack::Active()->length, 300.0f);
  EXPECT_FALSE(banner().shown());
}

// A broken level or game data file keeps what was loaded, without a restart, and says why on
// the screen and in the log until a good version arrives.
TEST_F(LiveReload, BrokenFileKeepsTheOldContentAndShowsItsErrorUntilFixed) {
  const struct {
    const char* file;
    const char* broken;
    const char* error;
  } cases[] = {
      {"levels/Level_1.json", R"({"version": 1, "track": )", "Level_1.json"},
      {"levels/Level_1.json", R"({"version": 1, "track": {"length": -5, "width": 10}})",
       "track.length"},
      {"game.json", "{\"runner\": [", "game.json"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.broken);
    const std::string good = Read(test.file);
    const LevelTrack* playing = LevelTrack::Active();
    {
      engine::LogCapture log;
      Write(test.file, test.broken);
      WaitForALook();
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, test.error));
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the old one stays in use"));
    }
    EXPECT_EQ(LevelTrack::Active(), playing) << "no restart";
    EXPECT_EQ(LevelTrack::Active()->length, 470.0f);
    ASSERT_TRUE(banner().shown());
    EXPECT_NE(banner().text().find(test.error), std::string_view::npos) << banner().text();

    Write(test.file, good);
    WaitForALook();
    EXPECT_NE(LevelTrack::Active(), playing) << "the good version restarts the level";
    EXPECT_FALSE(banner().shown()) << banner().text();
  }
}

}  // namespace
}  // namespace game
