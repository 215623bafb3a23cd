#pragma once

#include <memory>

#include "engine/core/Prefab.h"
#include "game/core/Level.h"

namespace game {

// The game's level asset, read from assets/levels/Level_<name>.json by LevelLoader: the
// template of the level's content, its track and everything placed on it.
class EX_Level : public Level {
 public:
  // The level's content; shared with the instances made from it (they point at it).
  std::shared_ptr<const engine::Prefab> LevelPrefab;

  // Makes one instance of LevelPrefab at the running scene's root, with the template's own
  // pose; nothing without a template or a scene. Allocates: call at load time.
  void InitiliazeLevel() const override;
};

}  // namespace game
