#include "game/runner/LookAtCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void LookAtCamera::LateUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  // The camera's own rotation: the object faces the way it looks, with the camera's up, so a
  // camera looking steeply down still gives the text a sensible roll.
  transform().SetRotation(camera->transform().rotation());
}

}  // namespace game
