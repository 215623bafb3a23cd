#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// Draws a snake strand: a tapering body from the scalp to the tip, and the snake's head at the
// tip. When drawn, the body bends so that its end follows the tip wherever the strand's sway
// and kick-back have moved it, the head moves with the tip, and all of it grows with the scale
// of the strand's first bone (the evolve pulse). Worked out when the frame collects the mesh
// for drawing, in the renderer's own mesh, allocating nothing.
class StrandRenderer final : public engine::MeshRenderer {
 public:
  // How much of the tip's movement a point of the body takes, by its share v of the body's
  // length from the root (0) to the tip (1): none at the root, all at the tip, easing in.
  static float BendWeight(float v) { return v * v; }

  // Takes the mesh (in this object's space, owned by this renderer from now on) at the bones'
  // current pose as the rest shape. vertexBones: 0 for the body, whose texture v runs from root
  // to tip, 1 for the head, which moves with the tip. rootBone sits at this object's origin.
  void Bind(std::shared_ptr<engine::Mesh> mesh, const std::vector<std::uint8_t>& vertexBones,
            engine::Transform& rootBone, engine::Transform& tip);
  // The strand's first bone, which the evolve pulse scales; nullptr before Bind.
  engine::Transform* rootBone() const { return m_rootBone.Get(); }

  const engine::Mesh* PrepareMeshForDrawing() override;

 private:
  engine::Ref<engine::Transform> m_rootBone;
  engine::Ref<engine::Transform> m_tip;
  // The tip in this object's space at the rest shape.
  glm::vec3 m_tipRest{0.0f};
  std::vector<glm::vec3> m_restPositions;
  std::vector<float> m_weights;
  std::vector<glm::vec3> m_positions;
  // Bending is slight: the rest normals serve.
  std::vector<glm::vec3> m_normals;
  // The offset and scale last drawn, so a strand at rest is not worked out again.
  glm::vec3 m_lastOffset{0.0f};
  float m_lastScale = 1.0f;
};

}  // namespace game
