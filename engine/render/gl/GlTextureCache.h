#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;

// GPU copies of textures, uploaded on first use and again when the texture's version changes
// (pixels or settings); a forgotten texture's GL name is deleted at the next ReleaseForgotten.
// Needs the GL context current.
class GlTextureCache {
 public:
  GlTextureCache() = default;
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // Binds the texture to unit 0, uploading first when needed.
  void Bind(const Texture& texture);
  // The texture is dying: its GL name goes at the next ReleaseForgotten.
  void Forget(const Texture& texture);
  void ReleaseForgotten();

 private:
  struct Entry {
    GLuint name = 0;
    std::uint32_t version = 0;
  };

  static void Upload(const Texture& texture, Entry& entry);

  std::unordered_map<const Texture*, Entry> m_entries;
  std::vector<GLuint> m_forgotten;
};

}  // namespace engine
