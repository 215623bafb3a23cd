#include "engine/render/gl/GlTextureCache.h"

#include "engine/render/Texture.h"

namespace engine {

GlTextureCache::~GlTextureCache() {
  ReleaseForgotten();
  for (const auto& [texture, entry] : m_entries) glDeleteTextures(1, &entry.name);
}

void GlTextureCache::Forget(const Texture& texture) {
  const auto found = m_entries.find(&texture);
  if (found == m_entries.end()) return;
  m_forgotten.push_back(found->second.name);
  m_entries.erase(found);
}

void GlTextureCache::ReleaseForgotten() {
  if (!m_forgotten.empty()) {
    glDeleteTextures(static_cast<GLsizei>(m_forgotten.size()), m_forgotten.data());
  }
  m_forgotten.clear();
}

void GlTextureCache::Upload(const Texture& texture, Entry& entry) {
  const bool linear = texture.filter == Texture::Filter::Linear;
  const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  GLint minify = linear ? GL_LINEAR : GL_NEAREST;
  if (texture.mipmaps) minify = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texture.pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  entry.version = texture.version();
}

void GlTextureCache::Bind(const Texture& texture) {
  auto [found, created] = m_entries.try_emplace(&texture);
  Entry& entry = found->second;
  if (created) glGenTextures(1, &entry.name);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, entry.name);
  if (created || entry.version != texture.version()) Upload(texture, entry);
}

}  // namespace engine
