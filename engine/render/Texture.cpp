/*
 * Keeps RGBA8 pixels that may not exist yet. A texture from Painted holds only a painter, and
 * Paint fills the buffer when pixels(), GetPixel or SetPixel first needs it. The two setters take
 * a new version through MarkChanged, while painting leaves the version alone.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::uint8_t ToByte(float channel) {
  // Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes 255.5, cut
  // to 255.
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Texture::Texture(int width, int height, std::string name)
    : Texture(width, height, std::move(name), Unpainted{}) {
  m_pixels.assign(byteCount(), 255);
}

// Leaves m_pixels empty; whoever calls this must fill it or set a painter.
Texture::Texture(int width, int height, std::string name, Unpainted)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_name(std::move(name)) {
}

Texture::~Texture() {
  RenderResourceEvents::TextureDestroyed(*this);
}

std::shared_ptr<Texture> Texture::Painted(int width, int height, std::string name,
                                          Painter painter) {
  // make_shared cannot reach the private constructor.
  std::shared_ptr<Texture> texture(new Texture(width, height, std::move(name), Unpainted{}));
  texture->m_painter = std::move(painter);
  // With no painter Paint() returns at once, so the buffer has to be filled here.
  if (texture->m_painter == nullptr) texture->m_pixels.assign(texture->byteCount(), 255);
  return texture;
}

std::size_t Texture::byteCount() const {
  return static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4;
}

void Texture::Paint() const {
  if (m_painter == nullptr) return;
  // Taken out first, so the texture counts as painted even if the painter reads it.
  const Painter painter = std::exchange(m_painter, nullptr);
  m_pixels.assign(byteCount(), 0);
  painter(m_pixels);
}

const std::vector<std::uint8_t>& Texture::pixels() const {
  Paint();
  return m_pixels;
}

void Texture::SetPixel(int x, int y, const glm::vec4& colour) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  // Until painted the buffer is empty, and a later paint would overwrite this pixel.
  Paint();
  // In a texture 4 wide, x = 1, y = 2 starts at byte (2 * 4 + 1) * 4 = 36.
  const std::size_t at = (static_cast<std::size_t>(y) * m_width + x) * 4;
  for (int c = 0; c < 4; ++c) m_pixels[at + c] = ToByte(colour[c]);
  MarkChanged();
}

glm::vec4 Texture::GetPixel(int x, int y) const {
  Paint();
  // Unlike SetPixel, a position outside the image is moved to the nearest edge pixel.
  x = std::clamp(x, 0, m_width - 1);
  y = std::clamp(y, 0, m_height - 1);
  const std::size_t at = (static_cast<std::size_t>(y) * m_width + x) * 4;
  return glm::vec4(m_pixels[at], m_pixels[at + 1], m_pixels[at + 2], m_pixels[at + 3]) / 255.0f;
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
  if (rgba.size() != byteCount()) {
    Log::Error("Texture.SetPixels: '" + m_name + "' expects " + std::to_string(byteCount()) +
               " bytes, got " + std::to_string(rgba.size()));
    return;
  }
  m_painter = nullptr;
  m_pixels = std::move(rgba);
  MarkChanged();
}

}  // namespace engine
