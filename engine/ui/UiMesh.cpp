/*
 * Gathers the corners and triangle indices of one graphic, with triangles naming corners by the
 * index AddVertex returned.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>

namespace engine {

void UiMesh::Clear() {
  m_vertices.clear();
  m_indices.clear();
}

void UiMesh::Reserve(std::size_t quads) {
  if (m_vertices.capacity() >= 4 * quads) return;
  // Asks for at least twice the present room: with room for 10 quads (40 vertices), a request for
  // 11 reserves 20.
  const std::size_t room = std::max(quads, m_vertices.capacity() / 2);
  m_vertices.reserve(4 * room);
  m_indices.reserve(6 * room);
}

std::uint32_t UiMesh::AddVertex(glm::vec2 position, glm::vec2 uv, bool effect) {
  m_vertices.push_back({position, uv, effect});
  return static_cast<std::uint32_t>(m_vertices.size() - 1);
}

void UiMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  m_indices.insert(m_indices.end(), {a, b, c});
}

void UiMesh::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, bool effect) {
  const std::uint32_t a = AddVertex(min, uvMin, effect);
  const std::uint32_t b = AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, effect);
  const std::uint32_t c = AddVertex(max, uvMax, effect);
  const std::uint32_t d = AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, effect);
  // The two triangles share the diagonal from min to max and wind the same way.
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

}  // namespace engine
