#include "apps/snakelocks/IconDisc.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Screenshot.h"
#include "engine/core/Log.h"

namespace snakelocks {

namespace {

// The rim's width, in parts of the picture's side, and its colour: the gold of her jewellery.
constexpr float kRimShare = 1.0f / 40.0f;
constexpr float kRim[3] = {233.0f, 183.0f, 72.0f};

// How much of a pixel lies inside a circle's edge at the given distance past it: 1 a pixel
// inside, 0 a pixel outside, in between over the pixel the edge crosses.
float Inside(float pastTheEdge) {
  return std::clamp(0.5f - pastTheEdge, 0.0f, 1.0f);
}

std::uint8_t Mix(std::uint8_t picture, float rim, float rimShare) {
  return static_cast<std::uint8_t>(std::lround(picture + (rim - picture) * rimShare));
}

}  // namespace

void IconDisc::Cut(std::vector<std::uint8_t>& rgba, int width, int height) {
  const float side = static_cast<float>(std::min(width, height));
  const float outer = side / 2.0f;
  const float inner = outer - std::max(1.0f, side * kRimShare);
  const float centreX = width / 2.0f;
  const float centreY = height / 2.0f;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float distance = std::hypot(x + 0.5f - centreX, y + 0.5f - centreY);
      std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      const float rimShare = 1.0f - Inside(distance - inner);
      for (int channel = 0; channel < 3; ++channel) {
        pixel[channel] = Mix(pixel[channel], kRim[channel], rimShare);
      }
      pixel[3] = static_cast<std::uint8_t>(std::lround(pixel[3] * Inside(distance - outer)));
    }
  }
}

bool IconDisc::CutFile(const std::filesystem::path& png) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // Bottom row first, as Screenshot writes them.
  stbi_set_flip_vertically_on_load(1);
  stbi_uc* pixels = stbi_load(png.string().c_str(), &width, &height, &channels, 4);
  stbi_set_flip_vertically_on_load(0);
  if (pixels == nullptr) {
    engine::Log::Error("icon: cannot read " + png.string());
    return false;
  }
  std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);
  Cut(rgba, width, height);
  return engine::Screenshot::WritePng(png, width, height, rgba);
}

}  // namespace snakelocks
