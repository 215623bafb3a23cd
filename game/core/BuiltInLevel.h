#pragma once

#include <memory>

#include "game/core/EX_Level.h"

namespace game {

// The level made in code that plays when no level of the order can be loaded: a plain track
// with nothing on it, so the runner has ground under her and the road's end a track to stand
// on, rather than an empty world to fall through.
class BuiltInLevel {
 public:
  static constexpr float kLength = 300.0f;
  static constexpr float kWidth = 10.0f;

  // The one built-in level, made on the first call. Allocates then: load time only.
  static std::shared_ptr<const EX_Level> Get();
};

}  // namespace game
