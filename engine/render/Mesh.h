#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Bounds.h"

namespace engine {

// A range of the index list drawn with one material slot.
struct SubMesh {
  std::uint32_t indexStart = 0;
  std::uint32_t indexCount = 0;
};

// A morph target: where every vertex and its normal go at full weight.
struct BlendShape {
  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
};

// Triangle geometry in memory, shared between renderers through std::shared_ptr. Triangles are
// counter-clockwise about their outward normal by the right-hand rule: cross(b - a, c - a) points
// out of the surface. A backend uploads the mesh when it first draws it and again whenever
// version() changes, and frees its copy when the mesh is destroyed.
class Mesh {
 public:
  explicit Mesh(std::string name = {});
  Mesh(const Mesh& other) = default;
  Mesh& operator=(const Mesh& other) = default;
  ~Mesh();

  const std::string& name() const { return m_name; }

  // Replaces the vertices. Normals and uvs must be as many as the positions, colours as many
  // or none (white). A mismatch is refused with an error line. Indices beyond the new count must
  // be replaced next; blend shapes of another vertex count are dropped.
  void SetVertices(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals,
                   std::vector<glm::vec2> uvs, std::vector<glm::vec4> colours = {});
  // Three indices a triangle, all drawn with material slot 0.
  void SetTriangles(std::vector<std::uint32_t> indices);
  // Triangles split into ranges, one a material slot; refused with an error line when an index
  // or a range falls outside.
  void SetTriangles(std::vector<std::uint32_t> indices, std::vector<SubMesh> subMeshes);
  // Overwrites positions and normals of the same vertex count in place, allocating nothing:
  // for morphs every frame. A count mismatch is refused with an error line.
  void OverwritePositionsAndNormals(std::span<const glm::vec3> positions,
                                    std::span<const glm::vec3> normals);
  // Adds a morph target with one position and normal a vertex; refused otherwise.
  void AddBlendShape(std::string name, std::vector<glm::vec3> positions,
                     std::vector<glm::vec3> normals);

  const std::vector<glm::vec3>& positions() const { return m_positions; }
  const std::vector<glm::vec3>& normals() const { return m_normals; }
  const std::vector<glm::vec2>& uvs() const { return m_uvs; }
  // Empty when the mesh has no vertex colours.
  const std::vector<glm::vec4>& colours() const { return m_colours; }
  const std::vector<std::uint32_t>& indices() const { return m_indices; }
  const std::vector<SubMesh>& subMeshes() const { return m_subMeshes; }
  const std::vector<BlendShape>& blendShapes() const { return m_blendShapes; }
  int vertexCount() const { return static_cast<int>(m_positions.size()); }
  int subMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
  int blendShapeCount() const { return static_cast<int>(m_blendShapes.size()); }
  // Local box of the positions, kept up to date by every change.
  const Bounds& bounds() const { return m_bounds; }
  // Changes with every change of the geometry; unique across all meshes and textures of the run.
  std::uint32_t version() const { return m_version; }

 private:
  void Changed();

  std::string m_name;
  std::vector<glm::vec3> m_positions;
  std::vector<glm::vec3> m_normals;
  std::vector<glm::vec2> m_uvs;
  std::vector<glm::vec4> m_colours;
  std::vector<std::uint32_t> m_indices;
  std::vector<SubMesh> m_subMeshes;
  std::vector<BlendShape> m_blendShapes;
  Bounds m_bounds;
  std::uint32_t m_version;
};

}  // namespace engine
