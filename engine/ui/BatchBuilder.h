#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/QuadBatch.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Texture;

// How one graphic's mesh goes into the batches this frame.
struct MeshPaint {
  const Texture* texture = nullptr;
  bool alphaOnlyTexture = false;
  glm::vec4 colour{1.0f};
  glm::vec4 effectColour{0.0f};
  // Local units of the graphic to the batch's space (screen pixels, or the world root's units).
  glm::mat4 toBatch{1.0f};
  // Graphics of one group share the batches' model matrix; a new group starts a new batch.
  int group = 0;
  glm::mat4 model{1.0f};
  // Canvas batches are flat: their z is dropped, and each glyph quad of a text (an alpha-only
  // texture) is moved by under half a pixel to start on a whole pixel, so that the glyph's
  // texels meet the screen's pixels instead of being smeared between two.
  bool flat = true;
};

// Turns the meshes of a draw order into as few QuadBatches as the order allows: consecutive
// meshes with the same texture and group share one. The batches are reused frame to frame and
// each has the room of the largest, so once they have grown, building allocates nothing.
class BatchBuilder {
 public:
  // Empties the batches, keeping their memory.
  void Clear();
  // Room for that many vertices and indices in every batch from now on (rounded up to a power
  // of two, never less than before): the caller's bound of what one batch can hold, given
  // before the content shifts between the batches, rather than grown into during a frame.
  void Reserve(std::size_t vertices, std::size_t indices);
  // Appends the mesh painted as told, after everything appended since Clear.
  void Append(const UiMesh& mesh, const MeshPaint& paint);
  // Adds the batches in draw order; the pointers stay valid until the next Clear.
  void Collect(std::vector<const QuadBatch*>& out) const;
  std::size_t batchCount() const { return m_used; }

 private:
  QuadBatch& BatchFor(const MeshPaint& paint);

  std::vector<std::unique_ptr<QuadBatch>> m_batches;
  std::vector<int> m_groups;  // group of each used batch
  std::size_t m_used = 0;
  std::size_t m_vertexRoom = 0;  // capacity of the largest batch's vertices
  std::size_t m_indexRoom = 0;
};

}  // namespace engine
