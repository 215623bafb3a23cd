/*
 * Keeps one GL texture per Texture object, keyed by address, and brings it up to date when it is
 * bound. Bind creates the name, binds it and calls Upload if the stored version differs. Forget
 * only moves a name to a waiting list, and ReleaseForgotten makes the GL call that deletes it.
 * Because the key is an address, a dying texture has to be forgotten before another can take its
 * place in memory.
 */
#include "engine/render/gl/GlTextureCache.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlDriver.h"

namespace engine {

GlTextureCache::GlTextureCache() {
  // Core since 4.6; before that the ARB or EXT extension, with the same enums. A CPU renderer
  // would take the extra taps from the frame (about twice its time in play on llvmpipe).
  if (GlDriver::RunsOnTheCpu()) return;
  if (epoxy_gl_version() >= 46 || epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic") ||
      epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &m_maxAnisotropy);
    m_maxAnisotropy = std::max(m_maxAnisotropy, 1.0f);
  }
}

GlTextureCache::~GlTextureCache() {
  // Forgotten names have already left m_entries, so the loop below would miss them.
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

GlTextureCache::Sampling GlTextureCache::SamplingFor(const Texture& texture, float maxAnisotropy) {
  const bool linear = texture.filter == Texture::Filter::Linear;
  // Magnifying has no mipmap modes in GL, so only the minify filter changes further down.
  Sampling sampling{linear ? GL_LINEAR : GL_NEAREST, linear ? GL_LINEAR : GL_NEAREST,
                    texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE,
                    texture.mipmaps, 1.0f};
  if (!texture.mipmaps) return sampling;
  sampling.minify = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
  // A nearest-filtered texture is meant to show its texels hard; anisotropy would smooth them.
  if (linear) sampling.anisotropy = std::clamp(maxAnisotropy, 1.0f, kAnisotropy);
  return sampling;
}

void GlTextureCache::Upload(const Texture& texture, Entry& entry) const {
  const Sampling sampling = SamplingFor(texture, m_maxAnisotropy);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texture.pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling.magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, sampling.wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, sampling.wrap);
  // Without the extension this parameter is an invalid enum. It is set even when the value is 1,
  // so a texture whose mipmaps were switched off loses its earlier setting.
  if (m_maxAnisotropy > 1.0f) {
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, sampling.anisotropy);
  }
  // Builds the smaller levels from level 0, so it has to follow the upload of the pixels.
  if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  entry.version = texture.version();
}

void GlTextureCache::Bind(const Texture& texture) {
  auto [found, created] = m_entries.try_emplace(&texture);
  Entry& entry = found->second;
  if (created) glGenTextures(1, &entry.name);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, entry.name);
  // A new entry's version of 0 could match the texture's own, hence the separate check for
  // created. Upload writes to whatever is bound, so the bind comes first.
  if (created || entry.version != texture.version()) Upload(texture, entry);
}

}  // namespace engine
