#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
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

  // A level on a plain track whose only objects are the given entries.
  static std::string Level(const std::string& objects) {
    return R"({"version": 1, "track": {"length": 500, "width": 10}, "objects": [)" + objects + "]}";
  }

  // A level of a marker and the entry (its fields, without braces) loads the marker alone,
  // with none of the objects named absent, and an error naming the file and the entry's
  // setting: "objects[1].settings.<problem>". Leaves the scene and the cache empty again.
  void CheckLeftOut(const std::string& entry, const std::string& problem,
                    std::initializer_list<const char*> absent) {
    engine::LogCapture log;
    const auto level = LoadText(Level(R"({"kind": "Marker"}, {)" + entry + "}"));
    ASSERT_NE(level, nullptr);
    level->InitiliazeLevel();
    EXPECT_NE(scene().Find("Marker"), nullptr);
    for (const char* name : absent) EXPECT_EQ(scene().Find(name), nullptr) << name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file() + ": objects[1].settings." + problem));
    engine::Resources::UnloadAll();
    if (engine::GameObject* marker = scene().Find("Marker")) scene().Destroy(*marker);
    RunFrames(1);
  }

  engine::testing::TempDirectory assets;
};

}  // namespace game::testing
