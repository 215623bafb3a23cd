#pragma once

#include <memory>

#include "game/core/EX_Level.h"

namespace game {

// The level made in code that plays when no level of the order can be loaded: a plain track
// with its finish line and finish road, so the runner has ground under her and a road to end
// on, rather than an empty world to fall through. It is a level document like any other, read
// by the level loader.
class BuiltInLevel {
 public:
  static constexpr float kLength = 300.0f;
  static constexpr float kWidth = 10.0f;

  // The built-in level, with the finish kinds that are registered. Allocates: load time only.
  static std::shared_ptr<const EX_Level> Get();
};

}  // namespace game
