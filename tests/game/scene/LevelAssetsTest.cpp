#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace game
