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
  // Asks the driver how much anisotropic filtering it offers.
  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // Binds the texture to unit 0, uploading first when needed.
  void Bind(const Texture& texture);
  // The texture is dying: its GL name goes at the next ReleaseForgotten.
  void Forget(const Texture& texture);
  void ReleaseForgotten();

  // How a texture is sampled. Mipmapped textures are filtered trilinearly and, where the driver
  // offers it, anisotropically (up to kAnisotropy), so that stripes and checks seen at a
  // grazing angle along the track neither shimmer nor blur into grey; the others sample only
  // their full-size image.
  struct Sampling {
    GLint minify;
    GLint magnify;
    GLint wrap;
    bool mipmaps;
    float anisotropy;  // 1: none
  };
  static constexpr float kAnisotropy = 8.0f;
  // The sampling of a texture's settings on a driver offering up to maxAnisotropy (1: none).
  static Sampling SamplingFor(const Texture& texture, float maxAnisotropy);
  // The driver's limit, 1 when it offers no anisotropic filtering.
  float maxAnisotropy() const { return m_maxAnisotropy; }

 private:
  struct Entry {
    GLuint name = 0;
    std::uint32_t version = 0;
  };

  void Upload(const Texture& texture, Entry& entry) const;

  std::unordered_map<const Texture*, Entry> m_entries;
  float m_maxAnisotropy = 1.0f;
  std::vector<GLuint> m_forgotten;
};

}  // namespace engine
