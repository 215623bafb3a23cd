/*
 * Moves mesh vertices with the bones they belong to. Bind checks its input once and stores each
 * vertex and normal relative to its bone; PrepareMeshForDrawing then multiplies them by where the
 * bones are now and overwrites the mesh. The drawing step indexes bones and vertices without
 * checks of its own, so it relies on those made in Bind.
 */
#include "game/character/RigidSkinRenderer.h"

#include <algorithm>
#include <string>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void RigidSkinRenderer::Bind(std::shared_ptr<engine::Mesh> mesh,
                             std::vector<engine::Ref<engine::Transform>> bones,
                             std::vector<std::uint8_t> vertexBones) {
  // The null test comes first because the size test reads the mesh. Only bones that a vertex names
  // must exist; an unused entry in bones may be empty.
  const bool fits = mesh != nullptr && vertexBones.size() == mesh->positions().size() &&
                    std::all_of(vertexBones.begin(), vertexBones.end(), [&](std::uint8_t bone) {
                      return bone < bones.size() && bones[bone];
                    });
  if (!fits) {
    engine::Log::Error("RigidSkinRenderer: the bones do not fit the mesh of '" +
                       gameObject().name() + "'");
    return;
  }
  const glm::mat4 objectToWorld = transform().localToWorldMatrix();
  m_boneToObject.assign(bones.size(), glm::mat4(1.0f));
  std::vector<glm::mat4> objectToBone(bones.size());
  for (std::size_t b = 0; b < bones.size(); ++b) {
    if (bones[b]) objectToBone[b] = bones[b]->worldToLocalMatrix() * objectToWorld;
  }
  const std::size_t count = vertexBones.size();
  m_bonePositions.resize(count);
  m_boneNormals.resize(count);
  for (std::size_t v = 0; v < count; ++v) {
    const glm::mat4& toBone = objectToBone[vertexBones[v]];
    // The 1 as fourth component lets the matrix's translation act on the position; the 3x3 part
    // leaves it out for the normal, which is a direction.
    m_bonePositions[v] = glm::vec3(toBone * glm::vec4(mesh->positions()[v], 1.0f));
    m_boneNormals[v] = glm::mat3(toBone) * mesh->normals()[v];
  }
  m_positions = mesh->positions();
  m_normals = mesh->normals();
  m_bones = std::move(bones);
  m_vertexBones = std::move(vertexBones);
  SetMesh(std::move(mesh));
}

const engine::Mesh* RigidSkinRenderer::PrepareMeshForDrawing() {
  const std::shared_ptr<engine::Mesh>& target = mesh();
  // Without a successful Bind there are no bones, and the mesh is handed on unposed.
  if (target == nullptr || m_bones.empty()) return target.get();
  const glm::mat4 worldToObject = transform().worldToLocalMatrix();
  for (std::size_t b = 0; b < m_bones.size(); ++b) {
    // A bone destroyed on its own leaves its parts where they were last drawn.
    if (m_bones[b]) m_boneToObject[b] = worldToObject * m_bones[b]->localToWorldMatrix();
  }
  // Plain arithmetic on the matrix's columns: this runs for every vertex of the character
  // every frame, also in unoptimised builds. The bones carry no scale of their own, so the
  // turned normals stay unit length.
  for (std::size_t v = 0; v < m_positions.size(); ++v) {
    // The floats run column by column, with the translation in m[12] to m[14]. For an unturned
    // bone at (0, 2, 0), a vertex stored as (0, 1, 0) gets y = 1 * 1 + 2 = 3.
    const float* m = glm::value_ptr(m_boneToObject[m_vertexBones[v]]);
    const glm::vec3& p = m_bonePositions[v];
    const glm::vec3& n = m_boneNormals[v];
    m_positions[v] = {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                      m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                      m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    m_normals[v] = {m[0] * n.x + m[4] * n.y + m[8] * n.z, m[1] * n.x + m[5] * n.y + m[9] * n.z,
                    m[2] * n.x + m[6] * n.y + m[10] * n.z};
  }
  target->OverwritePositionsAndNormals(m_positions, m_normals);
  return target.get();
}

}  // namespace game
