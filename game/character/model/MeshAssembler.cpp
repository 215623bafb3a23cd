/*
 * Merges placed copies of primitive meshes into one vertex list while keeping their triangles
 * apart by slot. Add appends to four parallel lists (position, normal, uv, bone), one entry per
 * vertex in each, and sends the triangles to the slot's own index list. Build joins those index
 * lists in slot order; it leaves the gathered data unchanged, so more can be added and built
 * again.
 */
#include "game/character/model/MeshAssembler.h"

#include <algorithm>
#include <string>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Log.h"

namespace game {

// A count below 1 becomes 1, so a negative count cannot turn into a huge size in the cast.
MeshAssembler::MeshAssembler(int slotCount)
    : m_slotIndices(static_cast<std::size_t>(std::max(slotCount, 1))) {
}

void MeshAssembler::Add(const engine::Mesh& primitive, const glm::mat4& placement, int slot,
                        std::uint8_t bone) {
  Add(primitive, placement, slot, [bone](const glm::vec3&) { return bone; });
}

void MeshAssembler::Add(const engine::Mesh& primitive, const glm::mat4& placement, int slot,
                        const std::function<std::uint8_t(const glm::vec3&)>& boneAt) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= m_slotIndices.size()) {
    engine::Log::Error("MeshAssembler: slot " + std::to_string(slot) + " of '" + primitive.name() +
                       "' is outside the mesh's slots");
    return;
  }
  // Source indices count from 0 within their primitive, so they are shifted by the vertices
  // already held: with 24 stored, index 3 becomes 27. Must be read before the loop below grows the
  // list.
  const auto first = static_cast<std::uint32_t>(m_positions.size());
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
  for (int i = 0; i < primitive.vertexCount(); ++i) {
    const auto v = static_cast<std::size_t>(i);
    const glm::vec3 position(placement * glm::vec4(primitive.positions()[v], 1.0f));
    m_positions.push_back(position);
    m_normals.push_back(glm::normalize(normalMatrix * primitive.normals()[v]));
    m_uvs.push_back(primitive.uvs()[v]);
    m_bones.push_back(boneAt(position));
  }
  // A mirroring placement turns the triangles inside out; their order is flipped back.
  const bool mirrored = glm::determinant(glm::mat3(placement)) < 0.0f;
  std::vector<std::uint32_t>& indices = m_slotIndices[static_cast<std::size_t>(slot)];
  const std::vector<std::uint32_t>& source = primitive.indices();
  // One or two indices left over after the last full triangle are dropped.
  for (std::size_t i = 0; i + 2 < source.size(); i += 3) {
    indices.push_back(first + source[i]);
    indices.push_back(first + source[mirrored ? i + 2 : i + 1]);
    indices.push_back(first + source[mirrored ? i + 1 : i + 2]);
  }
}

std::shared_ptr<engine::Mesh> MeshAssembler::Build(std::string name) const {
  auto mesh = std::make_shared<engine::Mesh>(std::move(name));
  mesh->SetVertices(m_positions, m_normals, m_uvs);
  std::vector<std::uint32_t> indices;
  std::vector<engine::SubMesh> subMeshes;
  for (const std::vector<std::uint32_t>& slot : m_slotIndices) {
    // The start is taken before this slot's indices are appended: slots of 6, 0 and 3 indices give
    // {0, 6}, {6, 0} and {6, 3}.
    subMeshes.push_back(
        {static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(slot.size())});
    indices.insert(indices.end(), slot.begin(), slot.end());
  }
  mesh->SetTriangles(std::move(indices), std::move(subMeshes));
  return mesh;
}

}  // namespace game
