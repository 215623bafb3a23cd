#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/RenderResourceEvents.h"

namespace engine {

// An RGBA8 image in memory, drawn by the backends. The pixels are owned here; a backend
// uploads them the first time it draws the texture and again whenever version() changes, and
// frees its copy when the texture is destroyed. Starts opaque white.
class Texture {
 public:
  enum class Filter : std::uint8_t { Nearest, Linear };
  enum class Wrap : std::uint8_t { Repeat, Clamp };

  Texture(int width, int height, std::string name = {});
  Texture(const Texture& other) = default;
  Texture& operator=(const Texture& other) = default;
  ~Texture();

  int width() const { return m_width; }
  int height() const { return m_height; }
  const std::string& name() const { return m_name; }
  // Row-major from the bottom row up (as OpenGL reads them), 4 bytes a pixel.
  const std::vector<std::uint8_t>& pixels() const { return m_pixels; }
  void SetPixel(int x, int y, const glm::vec4& colour);
  glm::vec4 GetPixel(int x, int y) const;
  // Replaces every pixel; the size must match (width * height * 4 bytes).
  void SetPixels(std::vector<std::uint8_t> rgba);
  // Changes whenever the pixels change, so backends know when to upload again; unique across
  // all textures and meshes of the run.
  std::uint32_t version() const { return m_version; }
  // Call after changing settings (filter, wrap, mipmaps) so they reach the GPU copy.
  void MarkChanged() { m_version = RenderResourceEvents::NextVersion(); }

  Filter filter = Filter::Linear;
  Wrap wrap = Wrap::Repeat;
  bool mipmaps = true;

 private:
  int m_width;
  int m_height;
  std::string m_name;
  std::vector<std::uint8_t> m_pixels;
  std::uint32_t m_version = RenderResourceEvents::NextVersion();
};

}  // namespace engine
