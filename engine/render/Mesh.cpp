/*
 * Stores triangle geometry as parallel arrays and checks new data before any of it replaces the
 * old, so a refused call leaves the mesh as it was. Accepted vertices and triangles end in
 * Changed(), which refreshes the bounds and takes a new version number, the signal for a backend
 * to upload again. Vertices go in before triangles, because indices are checked against the vertex
 * count held at that moment.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/RenderResourceEvents.h"

namespace engine {

Mesh::Mesh(std::string name)
    : m_name(std::move(name)), m_version(RenderResourceEvents::NextVersion()) {
}

Mesh::~Mesh() {
  RenderResourceEvents::MeshDestroyed(*this);
}

void Mesh::Changed() {
  m_bounds = Bounds::Enclosing(m_positions);
  m_version = RenderResourceEvents::NextVersion();
}

void Mesh::SetVertices(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals,
                       std::vector<glm::vec2> uvs, std::vector<glm::vec4> colours) {
  const std::size_t count = positions.size();
  if (normals.size() != count || uvs.size() != count ||
      (!colours.empty() && colours.size() != count)) {
    Log::Error("Mesh.SetVertices: '" + m_name + "' needs one normal, uv (and colour) a position");
    return;
  }
  m_positions = std::move(positions);
  m_normals = std::move(normals);
  m_uvs = std::move(uvs);
  m_colours = std::move(colours);
  // Blend shapes store whole vertex lists, so one of another length could no longer be matched
  // vertex by vertex.
  std::erase_if(m_blendShapes,
                [count](const BlendShape& shape) { return shape.positions.size() != count; });
  Changed();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices) {
  // Taken before the move below, which may leave the list empty.
  const auto count = static_cast<std::uint32_t>(indices.size());
  SetTriangles(std::move(indices), {SubMesh{0, count}});
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, std::vector<SubMesh> subMeshes) {
  const auto vertices = static_cast<std::uint32_t>(m_positions.size());
  const bool indicesInside = std::all_of(
      indices.begin(), indices.end(), [vertices](std::uint32_t index) { return index < vertices; });
  const bool rangesInside =
      std::all_of(subMeshes.begin(), subMeshes.end(), [&](const SubMesh& sub) {
        // Widened before adding, so that with a 64-bit size_t a start near the 32-bit limit cannot
        // wrap round and pass. With 12 indices, start 6 and count 6 fits, start 9 and count 6 does
        // not.
        return sub.indexCount % 3 == 0 &&
               static_cast<std::size_t>(sub.indexStart) + sub.indexCount <= indices.size();
      });
  if (indices.size() % 3 != 0 || !indicesInside || !rangesInside) {
    Log::Error("Mesh.SetTriangles: '" + m_name + "' has an index or a range outside its data");
    return;
  }
  m_indices = std::move(indices);
  m_subMeshes = std::move(subMeshes);
  Changed();
}

void Mesh::OverwritePositionsAndNormals(std::span<const glm::vec3> positions,
                                        std::span<const glm::vec3> normals) {
  if (positions.size() != m_positions.size() || normals.size() != m_normals.size()) {
    Log::Error("Mesh.OverwritePositionsAndNormals: '" + m_name + "' vertex count differs");
    return;
  }
  // The equal sizes checked above are what keep these copies inside the existing storage.
  std::copy(positions.begin(), positions.end(), m_positions.begin());
  std::copy(normals.begin(), normals.end(), m_normals.begin());
  Changed();
}

void Mesh::AddBlendShape(std::string name, std::vector<glm::vec3> positions,
                         std::vector<glm::vec3> normals) {
  if (positions.size() != m_positions.size() || normals.size() != m_positions.size()) {
    Log::Error("Mesh.AddBlendShape: '" + name + "' of '" + m_name +
               "' needs one position and normal a vertex");
    return;
  }
  m_blendShapes.push_back({std::move(name), std::move(positions), std::move(normals)});
  // The base positions are untouched, so the bounds still hold and only the version moves on.
  m_version = RenderResourceEvents::NextVersion();
}

}  // namespace engine
