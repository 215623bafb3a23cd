#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/TextureFactory.h"

namespace engine {
namespace {

// The largest step between neighbouring pixels across the wrap, against the largest inside.
float WrapJumpOverInnerJump(const Texture& texture) {
  const auto step = [&texture](int x0, int y0, int x1, int y1) {
    const glm::vec4 d = texture.GetPixel(x0, y0) - texture.GetPixel(x1, y1);
    return std::abs(d.r) + std::abs(d.g) + std::abs(d.b) + std::abs(d.a);
  };
  float inner = 1e-6f;
  float wrap = 0.0f;
  const int w = texture.width();
  const int h = texture.height();
  for (int i = 0; i < h; ++i) {
    for (int x = 0; x + 1 < w; ++x) inner = std::max(inner, step(x, i, x + 1, i));
    wrap = std::max(wrap, step(w - 1, i, 0, i));
  }
  for (int i = 0; i < w; ++i) wrap = std::max(wrap, step(i, h - 1, i, 0));
  return wrap / inner;
}

TEST(TextureFactoryPatterns, RepeatingPatternsTileWithoutASeam) {
  const glm::vec4 dark(0.1f, 0.1f, 0.2f, 1);
  const glm::vec4 light(0.9f, 0.8f, 0.3f, 1);
  const std::shared_ptr<Texture> textures[] = {TextureFactory::Noise(64, 4, dark, light),
                                               TextureFactory::Checker(64, 4, dark, light),
                                               TextureFactory::Stripes(64, 4, dark, light)};
  for (const auto& texture : textures)
    EXPECT_LE(WrapJumpOverInnerJump(*texture), 1.01f) << texture->name();
}

TEST(TextureFactoryPatterns, BlobIsOpaqueInTheMiddleAndClearAtTheRim) {
  const auto blob = TextureFactory::RadialBlob(32);
  EXPECT_GT(blob->GetPixel(16, 16).a, 0.95f);
  EXPECT_EQ(blob->GetPixel(0, 16).a, 0.0f);
  EXPECT_EQ(blob->GetPixel(0, 0).a, 0.0f);
  EXPECT_EQ(blob->wrap, Texture::Wrap::Clamp);
}

}  // namespace
}  // namespace engine
