#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/MeshRenderer.h"

namespace engine {

// A mesh renderer whose mesh morphs by its blend shapes: at weight w (0..100) of shape i, every
// vertex and normal moves w / 100 of the way from the base mesh towards that shape; shapes add
// up. The morph is worked out on the CPU when a weight has changed, at draw time, into a copy
// of the mesh owned by this renderer; the shared mesh stays as it is.
class SkinnedMeshRenderer final : public MeshRenderer {
 public:
  // The blend shapes of the mesh (0 without a mesh).
  int blendShapeCount() const;
  // 0 for an index the mesh does not have.
  float GetBlendShapeWeight(int index) const;
  // Weight is clamped to 0..100; an index the mesh does not have is refused with an error line.
  void SetBlendShapeWeight(int index, float weight);

  // The shared mesh while every weight is 0, else the morphed copy, morphed again first when a
  // weight or the mesh changed since the last call.
  const Mesh* PrepareMeshForDrawing() override;

 private:
  // Sizes the weights and the copy to the current mesh when it was replaced or changed.
  void FollowMesh();
  void Morph();

  std::vector<float> m_weights;
  std::weak_ptr<Mesh> m_source;
  std::uint32_t m_sourceVersion = 0;
  std::shared_ptr<Mesh> m_morphed;
  std::vector<glm::vec3> m_positions;
  std::vector<glm::vec3> m_normals;
  bool m_morphDirty = true;
};

}  // namespace engine
