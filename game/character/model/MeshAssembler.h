#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/Mesh.h"

namespace game {

// Gathers primitive meshes into one mesh of the character's models: each primitive is placed by
// a matrix into one material slot, and each vertex remembers which bone it follows, so a
// skinning renderer can move the parts. Build time only: it allocates.
class MeshAssembler {
 public:
  // slotCount sub-meshes, drawn with material slots 0 to slotCount - 1.
  explicit MeshAssembler(int slotCount);

  // Appends the primitive's vertices, moved by placement (normals by its inverse transpose),
  // and its triangles into the slot; its vertices follow bone. A slot outside the range is
  // refused with an error line.
  void Add(const engine::Mesh& primitive, const glm::mat4& placement, int slot,
           std::uint8_t bone = 0);
  // The same, each vertex following the bone that boneAt gives for its placed position.
  void Add(const engine::Mesh& primitive, const glm::mat4& placement, int slot,
           const std::function<std::uint8_t(const glm::vec3&)>& boneAt);

  // The mesh so far, with one sub-mesh per slot (empty slots included).
  std::shared_ptr<engine::Mesh> Build(std::string name) const;
  // The bone of every vertex, in vertex order.
  const std::vector<std::uint8_t>& vertexBones() const { return m_bones; }

 private:
  std::vector<glm::vec3> m_positions;
  std::vector<glm::vec3> m_normals;
  std::vector<glm::vec2> m_uvs;
  std::vector<std::uint8_t> m_bones;
  // Triangles of each slot, as indices into the vertices above.
  std::vector<std::vector<std::uint32_t>> m_slotIndices;
};

}  // namespace game
