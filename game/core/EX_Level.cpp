/*
 * Puts the level's content into the active scene by instantiating its prefab there.
 */
#include "game/core/EX_Level.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace game {

void EX_Level::InitiliazeLevel() const {
  engine::Scene* scene = engine::SceneManager::activeScene();
  if (LevelPrefab == nullptr || scene == nullptr) return;
  scene->Instantiate(*LevelPrefab);
}

}  // namespace game
