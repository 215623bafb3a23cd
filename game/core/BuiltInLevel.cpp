#include "game/core/BuiltInLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/core/TrackBuilder.h"

namespace game {

std::shared_ptr<const EX_Level> BuiltInLevel::Get() {
  static const std::shared_ptr<const EX_Level> level = [] {
    auto made = std::make_shared<EX_Level>();
    made->LevelPrefab = std::make_shared<const engine::Prefab>(
        "Level_BuiltIn", [](engine::Scene& scene) -> engine::GameObject& {
          engine::GameObject& root = scene.CreateGameObject("Level");
          TrackBuilder::Build(scene, root.transform(), kLength, kWidth);
          return root;
        });
    return made;
  }();
  return level;
}

}  // namespace game
