#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// One corner of a graphic's geometry in the graphic's own rectangle space.
struct UiMeshVertex {
  glm::vec2 position;
  glm::vec2 uv;
  // Painted with the graphic's effect colour (a text outline or shadow) instead of its colour.
  bool effect;
};

// The triangles of one graphic in its local units, without colour: built when the graphic's
// content or size changes and painted into the batches each frame. Vectors keep their capacity.
class UiMesh {
 public:
  void Clear();
  // Room for quads without going back to the heap; grows at least twofold, never shrinks.
  void Reserve(std::size_t quads);
  bool empty() const { return m_indices.empty(); }
  // Adds a vertex and returns its index.
  std::uint32_t AddVertex(glm::vec2 position, glm::vec2 uv, bool effect = false);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // An axis-aligned quad from min to max with the matching texture corners.
  void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, bool effect = false);

  const std::vector<UiMeshVertex>& vertices() const { return m_vertices; }
  const std::vector<std::uint32_t>& indices() const { return m_indices; }

 private:
  std::vector<UiMeshVertex> m_vertices;
  std::vector<std::uint32_t> m_indices;
};

}  // namespace engine
