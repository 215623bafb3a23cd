#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// Draws a character's body or dress built of rigid parts: every vertex follows one bone of the
// skeleton, so the parts move with the animated bones while the mesh keeps its material slots
// (legs, shoes, ...). The pose is worked out when the frame collects the mesh for drawing, into
// the renderer's own mesh, allocating nothing.
class RigidSkinRenderer final : public engine::MeshRenderer {
 public:
  // Takes the mesh (in this object's space, owned by this renderer from now on) with the bone
  // of each vertex, at the bones' current pose as the rest pose. A vertex bone outside bones,
  // or a count that differs from the mesh's, is refused with an error line.
  void Bind(std::shared_ptr<engine::Mesh> mesh, std::vector<engine::Ref<engine::Transform>> bones,
            std::vector<std::uint8_t> vertexBones);

  const engine::Mesh* PrepareMeshForDrawing() override;

 private:
  std::vector<engine::Ref<engine::Transform>> m_bones;
  std::vector<std::uint8_t> m_vertexBones;
  // Each vertex and normal in its bone's space at the rest pose.
  std::vector<glm::vec3> m_bonePositions;
  std::vector<glm::vec3> m_boneNormals;
  // Per frame: each bone's space to this object's space, and the posed vertices.
  std::vector<glm::mat4> m_boneToObject;
  std::vector<glm::vec3> m_positions;
  std::vector<glm::vec3> m_normals;
};

}  // namespace game
