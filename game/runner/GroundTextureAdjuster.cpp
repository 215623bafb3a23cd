/*
 * Fits the texture to the piece once, at start: a world z scale of 25 sets the tiling's y to -2.5.
 */
#include "game/runner/GroundTextureAdjuster.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void GroundTextureAdjuster::Start() {
  auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
  if (renderer == nullptr) return;
  renderer->material()->tiling = {1.0f, -transform().lossyScale().z / kUnitsPerRepeat};
}

}  // namespace game
