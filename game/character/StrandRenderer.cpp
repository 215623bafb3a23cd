/*
 * Bends a strand's mesh from two moving points, its first bone and its tip. Bind records the rest
 * shape and a weight for each vertex; PrepareMeshForDrawing measures how far the tip has strayed
 * and, if that or the scale changed, adds the weighted offset to the scaled rest shape.
 */
#include "game/character/StrandRenderer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void StrandRenderer::Bind(std::shared_ptr<engine::Mesh> mesh,
                          const std::vector<std::uint8_t>& vertexBones, engine::Transform& rootBone,
                          engine::Transform& tip) {
  if (mesh == nullptr || vertexBones.size() != mesh->positions().size()) {
    engine::Log::Error("StrandRenderer: the bones do not fit the mesh of '" + gameObject().name() +
                       "'");
    return;
  }
  m_rootBone = rootBone;
  m_tip = tip;
  m_tipRest = transform().InverseTransformPoint(tip.position());
  m_restPositions = mesh->positions();
  m_positions = m_restPositions;
  m_normals = mesh->normals();
  m_weights.resize(vertexBones.size());
  for (std::size_t v = 0; v < vertexBones.size(); ++v) {
    m_weights[v] = vertexBones[v] == 0 ? BendWeight(mesh->uvs()[v].y) : 1.0f;
  }
  SetMesh(std::move(mesh));
}

const engine::Mesh* StrandRenderer::PrepareMeshForDrawing() {
  const std::shared_ptr<engine::Mesh>& target = mesh();
  if (target == nullptr || !m_rootBone || !m_tip) return target.get();
  const float scale = m_rootBone->localScale().x;
  // Where the tip is against where the pulse alone would have put it.
  const glm::vec3 offset = transform().InverseTransformPoint(m_tip->position()) - scale * m_tipRest;
  if (offset == m_lastOffset && scale == m_lastScale) return target.get();
  m_lastOffset = offset;
  m_lastScale = scale;
  for (std::size_t v = 0; v < m_positions.size(); ++v) {
    // With the tip at y 2 at rest and 3.5 now, and scale 1.5, the offset is 3.5 - 3 = 0.5. A body
    // point at y 1 with v 0.5 lands at 1.5 + 0.25 * 0.5 = 1.625, and the tip itself at 3.5.
    m_positions[v] = scale * m_restPositions[v] + m_weights[v] * offset;
  }
  target->OverwritePositionsAndNormals(m_positions, m_normals);
  return target.get();
}

}  // namespace game
