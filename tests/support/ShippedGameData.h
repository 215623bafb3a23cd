#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/GameData.h"

namespace game::testing {

// Section T of the game data file the game ships, read as the game reads it; a fault logged on
// the way fails the calling test.
template <class T>
std::shared_ptr<const T> LoadShippedGameData() {
  engine::LogCapture log;
  engine::Resources::SetRoot(SNAKELOCKS_ASSETS_DIR);
  std::shared_ptr<const T> section = GameData::Load<T>();
  engine::Resources::SetRoot({});
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  return section;
}

}  // namespace game::testing
