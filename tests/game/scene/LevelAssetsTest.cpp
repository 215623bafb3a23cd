#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/DPManager.h"
#include "game/core/EX_Level.h"
#include "game/core/EX_LevelManager.h"
#include "game/core/LevelLoader.h"
#include "game/scene/PlacedKinds.h"

namespace game {
namespace {

// The shipped levels with every kind the game places, as the program reads them.
TEST(LevelAssets, EveryEntryOfTheDefaultOrderLoadsWithoutAFault) {
  engine::Resources::SetRoot(SNAKELOCKS_ASSETS_DIR);
  LevelLoader::EnsureRegistered();
  PlacedKinds::RegisterAll();
  const auto order = EX_LevelManager::SplitLevelOrder(DPManager::kLevels);
  ASSERT_EQ(order.size(), 85u);
  engine::LogCapture log;
  for (const std::string& entry : order) {
    EXPECT_NE(engine::Resources::Load<EX_Level>("Levels/Level_" + entry), nullptr) << entry;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  engine::Resources::SetRoot({});
}

// The high score is one world z for every level, so every level's finish road starts at the
// same place.
TEST(LevelAssets, EveryLevelEndsOnOneFinishRoadAtTheSameWorldZ) {
  std::optional<nlohmann::json> roadStart;
  for (const auto& file : std::filesystem::directory_iterator(
           std::filesystem::path(SNAKELOCKS_ASSETS_DIR) / "levels")) {
    if (file.path().extension() != ".json") continue;
    SCOPED_TRACE(file.path().filename().string());
    const nlohmann::json level = nlohmann::json::parse(std::ifstream(file.path()));
    std::vector<nlohmann::json> ends;
    for (const nlohmann::json& object : level["objects"]) {
      if (object["kind"] == "LevelEnd") ends.push_back(object["position"]);
    }
    ASSERT_EQ(ends.size(), 1u);
    if (!roadStart) roadStart = ends[0];
    EXPECT_EQ(ends[0], *roadStart);
  }
  EXPECT_TRUE(roadStart.has_value());
}

}  // namespace
}  // namespace game
