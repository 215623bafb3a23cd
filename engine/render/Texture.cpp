#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Texture::Texture(int width, int height, std::string name)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_name(std::move(name)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4, 255) {
}

Texture::~Texture() {
  RenderResourceEvents::TextureDestroyed(*this);
}

void Texture::SetPixel(int x, int y, const glm::vec4& colour) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  const std::size_t at = (static_cast<std::size_t>(y) * m_width + x) * 4;
  for (int c = 0; c < 4; ++c) m_pixels[at + c] = ToByte(colour[c]);
  MarkChanged();
}

glm::vec4 Texture::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, m_width - 1);
  y = std::clamp(y, 0, m_height - 1);
  const std::size_t at = (static_cast<std::size_t>(y) * m_width + x) * 4;
  return glm::vec4(m_pixels[at], m_pixels[at + 1], m_pixels[at + 2], m_pixels[at + 3]) / 255.0f;
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
  if (rgba.size() != m_pixels.size()) {
    Log::Error("Texture.SetPixels: '" + m_name + "' expects " + std::to_string(m_pixels.size()) +
               " bytes, got " + std::to_string(rgba.size()));
    return;
  }
  m_pixels = std::move(rgba);
  MarkChanged();
}

}  // namespace engine
