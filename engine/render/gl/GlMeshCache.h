#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;

// GPU copies of meshes: a vertex array with the mesh's vertices and indices, and the per-
// instance attributes (model matrix, colour, emission, tiling) prepared to read from an instance
// buffer. Uploaded on first use and again when the mesh's version changes; a forgotten mesh's
// GL objects are deleted at the next ReleaseForgotten. Needs the GL context current.
class GlMeshCache {
 public:
  // Vertex attribute locations the mesh shader reads.
  static constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2, kColour = 3, kModel = 4,
                          kInstanceColour = 8, kInstanceEmission = 9, kInstanceTilingOffset = 10;

  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // Binds the mesh's vertex array, uploading first when needed.
  void Bind(const Mesh& mesh);
  // Points the bound vertex array's instance attributes at instances starting at byteOffset
  // of the buffer (MeshInstance layout).
  static void PointInstances(GLuint buffer, std::size_t byteOffset);
  // The mesh is dying: its GL objects go at the next ReleaseForgotten.
  void Forget(const Mesh& mesh);
  void ReleaseForgotten();

 private:
  struct Entry {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    std::uint32_t version = 0;
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
  };
  // Interleaved vertex as the shader reads it.
  struct GpuVertex {
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t colour[4];
  };

  Entry Create();
  void Upload(const Mesh& mesh, Entry& entry);
  static void Delete(const Entry& entry);

  std::unordered_map<const Mesh*, Entry> m_entries;
  std::vector<Entry> m_forgotten;
  std::vector<GpuVertex> m_scratch;
};

}  // namespace engine
