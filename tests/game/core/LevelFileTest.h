#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/EX_Level.h"
#include "game/core/LevelLoader.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"

namespace game::testing {

// Level files written into an assets folder of the test's own.
class LevelFileTest : public engine::testing::EngineTest {
 protected:
  LevelFileTest() {
    std::filesystem::create_directories(assets.path() / "levels");
    engine::Resources::SetRoot(assets.path());
    LevelLoader::EnsureRegistered();
  }

  std::shared_ptr<const EX_Level> LoadText(const std::string& text) {
    std::ofstream(assets.path() / "levels" / "Level_test.json") << text;
    return engine::Resources::Load<EX_Level>("Levels/Level_test");
  }

  // The text loads no level, with an error naming the file and then problem.
  void CheckLoadsNothing(const std::string& text, const std::string& problem) {
    engine::LogCapture log;
    EXPECT_EQ(LoadText(text), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file() + ": " + problem));
    // A case that wrongly loads would otherwise be the cached level of every later one.
    engine::Resources::UnloadAll();
  }

  std::string file() const { return (assets.path() / "levels" / "Level_test.json").string(); }

  engine::testing::TempDirectory assets;
};

}  // namespace game::testing
