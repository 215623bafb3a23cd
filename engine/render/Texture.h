#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/RenderResourceEvents.h"

namespace engine {

// An RGBA8 image in memory, drawn by the backends. The pixels are owned here; a backend
// uploads them the first time it draws the texture and again whenever version() changes, and
// frees its copy when the texture is destroyed. Starts opaque white, or as its painter paints it.
class Texture {
 public:
  enum class Filter : std::uint8_t { Nearest, Linear };
  enum class Wrap : std::uint8_t { Repeat, Clamp };
  // Fills every pixel of a cleared (all zero) image: rows from the bottom up, 4 bytes a pixel.
  // It owns whatever it needs, since it runs long after the code that made it has returned.
  using Painter = std::function<void(std::span<std::uint8_t> rgba)>;

  Texture(int width, int height, std::string name = {});
  // A copy taken before the paint paints itself the same way, on its own first read.
  Texture(const Texture& other) = default;
  Texture& operator=(const Texture& other) = default;
  ~Texture();

  // A texture whose pixels are painted the first time anything reads or writes them, exactly
  // once, so a picture nobody draws (a headless run uploads nothing) costs nothing. The paint
  // does not change version(): the texture holds those pixels from the start. Frame thread only.
  static std::shared_ptr<Texture> Painted(int width, int height, std::string name, Painter painter);

  int width() const { return m_width; }
  int height() const { return m_height; }
  const std::string& name() const { return m_name; }
  // Row-major from the bottom row up (as OpenGL reads them), 4 bytes a pixel.
  const std::vector<std::uint8_t>& pixels() const;
  void SetPixel(int x, int y, const glm::vec4& colour);
  glm::vec4 GetPixel(int x, int y) const;
  // Replaces every pixel; the size must match (width * height * 4 bytes). A painter not run yet
  // never runs: everything it would paint is replaced.
  void SetPixels(std::vector<std::uint8_t> rgba);
  // Whether the pixels are still to be painted.
  bool awaitsPaint() const { return m_painter != nullptr; }
  // Changes whenever the pixels change, so backends know when to upload again; unique across
  // all textures and meshes of the run.
  std::uint32_t version() const { return m_version; }
  // Call after changing settings (filter, wrap, mipmaps) so they reach the GPU copy.
  void MarkChanged() { m_version = RenderResourceEvents::NextVersion(); }

  Filter filter = Filter::Linear;
  Wrap wrap = Wrap::Repeat;
  bool mipmaps = true;

 private:
  struct Unpainted {};
  Texture(int width, int height, std::string name, Unpainted);

  std::size_t byteCount() const;
  void Paint() const;

  int m_width;
  int m_height;
  std::string m_name;
  // Painting fills these on a const read; the texture looks the same before and after.
  mutable std::vector<std::uint8_t> m_pixels;
  mutable Painter m_painter;
  std::uint32_t m_version = RenderResourceEvents::NextVersion();
};

}  // namespace engine
