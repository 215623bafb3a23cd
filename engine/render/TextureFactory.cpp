#include "engine/render/TextureFactory.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

// A texture painted from shade(u, v), u and v at the pixel's centre in 0..1, when it is first
// read. The shade is kept by value until then.
template <class Shade>
std::shared_ptr<Texture> Paint(int width, int height, std::string name, Shade shade) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  return Texture::Painted(
      width, height, std::move(name), [width, height, shade](std::span<std::uint8_t> pixels) {
        std::size_t at = 0;
        for (int y = 0; y < height; ++y) {
          for (int x = 0; x < width; ++x) {
            const glm::vec4 colour =
                glm::clamp(shade((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                 (static_cast<float>(y) + 0.5f) / static_cast<float>(height)),
                           0.0f, 1.0f);
            for (int c = 0; c < 4; ++c)
              pixels[at++] = static_cast<std::uint8_t>(colour[c] * 255.0f + 0.5f);
          }
        }
      });
}

// Noise over u, v in 0..1 with period features across that repeats at the edges, by blending
// the plain noise with copies shifted by a period; shift picks another part of the noise.
float TilingNoise(float u, float v, float period, float shift) {
  const float x = u * period + shift;
  const float y = v * period + shift;
  const float n00 = Mathf::PerlinNoise(x, y);
  const float n10 = Mathf::PerlinNoise(x - period, y);
  const float n01 = Mathf::PerlinNoise(x, y - period);
  const float n11 = Mathf::PerlinNoise(x - period, y - period);
  return glm::mix(glm::mix(n00, n10, u), glm::mix(n01, n11, u), v);
}

struct StripesAsked {
  int size;
  int stripeCount;
  glm::vec4 a;
  glm::vec4 b;
  bool across;

  bool operator==(const StripesAsked&) const = default;
};

struct SharedStripe {
  StripesAsked asked;
  std::shared_ptr<Texture> texture;
};

// The most recently asked for first.
std::vector<SharedStripe>& SharedStripeList() {
  static std::vector<SharedStripe> s_list;
  return s_list;
}

}  // namespace

std::shared_ptr<Texture> TextureFactory::Stripes(int size, int stripeCount, const glm::vec4& a,
                                                 const glm::vec4& b, bool across) {
  stripeCount = std::max(stripeCount, 1);
  const float pixelsPerStripe =
      static_cast<float>(std::max(size, 1)) / static_cast<float>(stripeCount);
  return Paint(size, size, "Stripes", [=](float u, float v) {
    const float position = (across ? v : u) * static_cast<float>(stripeCount);
    // Distance in pixels to the nearest stripe edge decides how much of the other colour bleeds.
    const float edge = std::abs(position - std::round(position)) * pixelsPerStripe;
    const bool inA = static_cast<int>(std::floor(position)) % 2 == 0;
    const float blend = 0.5f + 0.5f * Mathf::Clamp01(edge);
    return inA ? glm::mix(b, a, blend) : glm::mix(a, b, blend);
  });
}

std::shared_ptr<Texture> TextureFactory::SharedStripes(int size, int stripeCount,
                                                       const glm::vec4& a, const glm::vec4& b,
                                                       bool across) {
  std::vector<SharedStripe>& list = SharedStripeList();
  const StripesAsked asked{size, stripeCount, a, b, across};
  auto found = std::find_if(list.begin(), list.end(),
                            [&asked](const SharedStripe& shared) { return shared.asked == asked; });
  if (found == list.end()) {
    if (list.size() == kSharedStripes) list.pop_back();
    list.push_back({asked, Stripes(size, stripeCount, a, b, across)});
    found = list.end() - 1;
  }
  std::rotate(list.begin(), found, found + 1);
  return list.front().texture;
}

std::shared_ptr<Texture> TextureFactory::Checker(int size, int cells, const glm::vec4& a,
                                                 const glm::vec4& b) {
  cells = std::max(cells, 1);
  return Paint(size, size, "Checker", [=](float u, float v) {
    const int cell = static_cast<int>(std::floor(u * static_cast<float>(cells))) +
                     static_cast<int>(std::floor(v * static_cast<float>(cells)));
    return cell % 2 == 0 ? a : b;
  });
}

std::shared_ptr<Texture> TextureFactory::VerticalGradient(int height, const glm::vec4& bottom,
                                                          const glm::vec4& top) {
  auto texture =
      Paint(4, height, "Gradient", [=](float, float v) { return glm::mix(bottom, top, v); });
  texture->wrap = Texture::Wrap::Clamp;
  texture->mipmaps = false;
  texture->MarkChanged();
  return texture;
}

std::shared_ptr<Texture> TextureFactory::RadialBlob(int size) {
  // The rim falls on the outermost pixel centres, so the clamped edge never shows a square.
  const float rimScale = static_cast<float>(size) / static_cast<float>(std::max(size - 2, 1));
  auto texture = Paint(size, size, "RadialBlob", [rimScale](float u, float v) {
    const float distance = glm::length(glm::vec2(u, v) * 2.0f - 1.0f) * rimScale;
    return glm::vec4(1.0f, 1.0f, 1.0f, Mathf::SmoothStep(1.0f, 0.0f, distance));
  });
  texture->wrap = Texture::Wrap::Clamp;
  texture->MarkChanged();
  return texture;
}

std::shared_ptr<Texture> TextureFactory::Noise(int size, int cells, const glm::vec4& a,
                                               const glm::vec4& b) {
  const auto period = static_cast<float>(std::max(cells, 1));
  return Paint(size, size, "Noise", [=](float u, float v) {
    // Two octaves, each tiling on its own.
    const float coarse = TilingNoise(u, v, period, 0.0f);
    const float fine = TilingNoise(u, v, period * 2.0f, 17.0f);
    return glm::mix(a, b, Mathf::Clamp01((coarse * 0.7f + fine * 0.3f - 0.5f) * 2.0f + 0.5f));
  });
}

}  // namespace engine
