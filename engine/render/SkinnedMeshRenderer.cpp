/*
 * Blends a mesh's shapes on the CPU into a private copy. A changed weight or mesh only raises
 * m_morphDirty; the blending waits for PrepareMeshForDrawing. That call follows the mesh first,
 * then blends if the flag is up and some weight is above 0.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

int SkinnedMeshRenderer::blendShapeCount() const {
  return mesh() != nullptr ? mesh()->blendShapeCount() : 0;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (index < 0 || index >= blendShapeCount()) return 0.0f;
  // m_weights is sized by FollowMesh, so a newly assigned mesh can have more shapes than there are
  // entries; those read as 0.
  return static_cast<std::size_t>(index) < m_weights.size() ? m_weights[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= blendShapeCount()) {
    Log::Error("SkinnedMeshRenderer.SetBlendShapeWeight: no blend shape " + std::to_string(index) +
               " on '" + gameObject().name() + "'");
    return;
  }
  // Has to come before the write, because it sizes m_weights to the shape count the index was
  // checked against.
  FollowMesh();
  weight = std::clamp(weight, 0.0f, 100.0f);
  if (m_weights[index] == weight) return;
  m_weights[index] = weight;
  m_morphDirty = true;
}

void SkinnedMeshRenderer::FollowMesh() {
  const std::shared_ptr<Mesh>& source = mesh();
  // A dead weak pointer locks to null, so a new mesh at a reused address is not taken for the old
  // one.
  if (source == nullptr || (m_source.lock() == source && m_sourceVersion == source->version())) {
    return;
  }
  m_source = source;
  m_sourceVersion = source->version();
  // Weights already set carry over to the new mesh by index.
  m_weights.resize(static_cast<std::size_t>(source->blendShapeCount()), 0.0f);
  m_morphed = std::make_shared<Mesh>(*source);
  m_positions = source->positions();
  m_normals = source->normals();
  m_morphDirty = true;
}

void SkinnedMeshRenderer::Morph() {
  const Mesh& source = *mesh();
  // Starts from the base each time, since the loop below adds offsets. At weight 25 a coordinate
  // of 2 with target 6 becomes 2 + 0.25 * 4 = 3.
  std::copy(source.positions().begin(), source.positions().end(), m_positions.begin());
  std::copy(source.normals().begin(), source.normals().end(), m_normals.begin());
  for (std::size_t shape = 0; shape < m_weights.size(); ++shape) {
    const float amount = m_weights[shape] / 100.0f;
    if (amount == 0.0f) continue;
    const BlendShape& target = source.blendShapes()[shape];
    for (std::size_t v = 0; v < m_positions.size(); ++v) {
      m_positions[v] += amount * (target.positions[v] - source.positions()[v]);
      m_normals[v] += amount * (target.normals[v] - source.normals()[v]);
    }
  }
  for (glm::vec3& normal : m_normals) {
    const float length = glm::length(normal);
    // Shapes can cancel a normal out, and a length near 0 cannot be divided by.
    if (length > 1e-6f) normal /= length;
  }
  m_morphed->OverwritePositionsAndNormals(m_positions, m_normals);
  m_morphDirty = false;
}

const Mesh* SkinnedMeshRenderer::PrepareMeshForDrawing() {
  FollowMesh();
  if (mesh() == nullptr) return nullptr;
  const bool morphed =
      std::any_of(m_weights.begin(), m_weights.end(), [](float weight) { return weight > 0.0f; });
  if (!morphed) return mesh().get();
  if (m_morphDirty) Morph();
  return m_morphed.get();
}

}  // namespace engine
