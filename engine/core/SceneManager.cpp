/*
 * Passes a reload request on to the active scene, or logs an error without one.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void SceneManager::ReloadActiveScene() {
  if (s_active == nullptr) {
    Log::Error("SceneManager: no scene to reload");
    return;
  }
  s_active->RequestReload();
}

}  // namespace engine
