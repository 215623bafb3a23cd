#pragma once

namespace engine {

class Scene;

// Reaches the scene that is running. The application sets it; game code asks for a reload.
class SceneManager {
 public:
  // The running scene; nullptr before the application has made one.
  static Scene* activeScene() { return s_active; }
  static void SetActiveScene(Scene* scene) { s_active = scene; }
  // Destroys and rebuilds the running scene at the end of this frame (objects kept alive
  // across loads stay). Ignored, with an error line, when no scene runs.
  static void ReloadActiveScene();

 private:
  static inline Scene* s_active = nullptr;
};

}  // namespace engine
