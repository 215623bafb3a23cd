/*
 * Keeps a vertex array and two buffers for each mesh, found by the mesh's address. Bind makes them
 * on first use, binds the array and refills the buffers when the version differs; PointInstances
 * then works on whichever array is bound, so it has to follow Bind. Forget makes no GL calls: it
 * moves the names to a list that ReleaseForgotten or the destructor deletes.
 */
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlVertexAttribute.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
  // Adding 0.5 rounds to nearest: 0.5 gives 128, while 1.0 gives 255.5, which truncates to 255.
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

GlMeshCache::~GlMeshCache() {
  ReleaseForgotten();
  for (const auto& [mesh, entry] : m_entries) Delete(entry);
}

void GlMeshCache::Delete(const Entry& entry) {
  glDeleteVertexArrays(1, &entry.vertexArray);
  glDeleteBuffers(1, &entry.vertices);
  glDeleteBuffers(1, &entry.indices);
}

void GlMeshCache::Forget(const Mesh& mesh) {
  const auto found = m_entries.find(&mesh);
  if (found == m_entries.end()) return;
  // The entry must leave the map now, or a new mesh at the same address would find the old one's
  // buffers.
  m_forgotten.push_back(found->second);
  m_entries.erase(found);
}

void GlMeshCache::ReleaseForgotten() {
  for (const Entry& entry : m_forgotten) Delete(entry);
  m_forgotten.clear();
}

GlMeshCache::Entry GlMeshCache::Create() {
  Entry entry;
  glGenVertexArrays(1, &entry.vertexArray);
  glGenBuffers(1, &entry.vertices);
  glGenBuffers(1, &entry.indices);
  glBindVertexArray(entry.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
  constexpr auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
  EnableVertexAttribute(kPosition, 3, GL_FLOAT, GL_FALSE, stride, offsetof(GpuVertex, position));
  EnableVertexAttribute(kNormal, 3, GL_FLOAT, GL_FALSE, stride, offsetof(GpuVertex, normal));
  EnableVertexAttribute(kUv, 2, GL_FLOAT, GL_FALSE, stride, offsetof(GpuVertex, uv));
  // GL_TRUE makes the shader read bytes 0 to 255 as 0 to 1, undoing ToByte.
  EnableVertexAttribute(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offsetof(GpuVertex, colour));
  // Divisor 1 steps these attributes once an instance instead of once a vertex. Both settings stay
  // with the vertex array, so only the pointers need setting again later.
  for (GLuint location = kModel; location <= kInstanceTilingOffset; ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
  }
  // The vertex array remembers this binding, so binding the array alone brings back the right
  // index buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
  return entry;
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& entry) {
  const auto& positions = mesh.positions();
  const bool coloured = !mesh.colours().empty();
  m_scratch.resize(positions.size());
  for (std::size_t v = 0; v < positions.size(); ++v) {
    GpuVertex& out = m_scratch[v];
    // A mesh without colours is filled with white. Otherwise colours, like normals and uvs, need
    // one element per position, as all are read at the same index.
    const glm::vec4 colour = coloured ? mesh.colours()[v] : glm::vec4(1.0f);
    for (int c = 0; c < 3; ++c) {
      out.position[c] = positions[v][c];
      out.normal[c] = mesh.normals()[v][c];
    }
    out.uv[0] = mesh.uvs()[v].x;
    out.uv[1] = mesh.uvs()[v].y;
    for (int c = 0; c < 4; ++c) out.colour[c] = ToByte(colour[c]);
  }
  const auto vertexBytes = static_cast<GLsizeiptr>(m_scratch.size() * sizeof(GpuVertex));
  glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
  // Morphing meshes change every frame at the same size: refill instead of reallocating (the
  // indices below too).
  if (m_scratch.size() == entry.vertexCount) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, m_scratch.data());
  } else {
    glBufferData(GL_ARRAY_BUFFER, vertexBytes, m_scratch.data(), GL_DYNAMIC_DRAW);
  }
  const auto& indices = mesh.indices();
  const auto indexBytes = static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t));
  if (indices.size() == entry.indexCount) {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, indices.data());
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, indices.data(), GL_STATIC_DRAW);
  }
  // These are the sizes of the GL stores, which the next upload compares to choose between
  // refilling and reallocating. A new entry's zeros make any non-empty mesh allocate first.
  entry.vertexCount = m_scratch.size();
  entry.indexCount = indices.size();
  entry.version = mesh.version();
}

void GlMeshCache::Bind(const Mesh& mesh) {
  auto [found, created] = m_entries.try_emplace(&mesh);
  Entry& entry = found->second;
  if (created) entry = Create();
  // Must come before Upload, which reaches the index buffer through the bound vertex array.
  glBindVertexArray(entry.vertexArray);
  if (created || entry.version != mesh.version()) Upload(mesh, entry);
}

void GlMeshCache::PointInstances(GLuint buffer, std::size_t byteOffset) {
  // glVertexAttribPointer captures the buffer bound at the time of the call.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  constexpr auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
  for (GLuint column = 0; column < 4; ++column) {
    // A matrix attribute fills four locations, one per column: column 2 goes to location 6, 32
    // bytes into the model matrix.
    glVertexAttribPointer(
        kModel + column, 4, GL_FLOAT, GL_FALSE, stride,
        ByteOffset(byteOffset + offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
  }
  glVertexAttribPointer(kInstanceColour, 4, GL_FLOAT, GL_FALSE, stride,
                        ByteOffset(byteOffset + offsetof(MeshInstance, colour)));
  glVertexAttribPointer(kInstanceEmission, 4, GL_FLOAT, GL_FALSE, stride,
                        ByteOffset(byteOffset + offsetof(MeshInstance, emission)));
  glVertexAttribPointer(kInstanceTilingOffset, 4, GL_FLOAT, GL_FALSE, stride,
                        ByteOffset(byteOffset + offsetof(MeshInstance, tilingOffset)));
}

}  // namespace engine
