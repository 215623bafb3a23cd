/*
 * Checks the textures that TextureFactory paints: repeating patterns must join at the wrap, the
 * blob must fade out before its rim, and stripes asked for twice must come from a bounded cache.
 * Pixels are painted when first read, so a texture can outlive the arguments it was made from, and
 * one test builds its textures in a helper whose locals are gone before GetPixel runs. The cache
 * tests tell a shared texture from an equal one by comparing pointers, and use weak pointers to
 * see what the cache alone keeps alive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/TextureFactory.h"

namespace engine {
namespace {

// The largest step between neighbouring pixels across the wrap, against the largest inside.
float WrapJumpOverInnerJump(const Texture& texture) {
  const auto step = [&texture](int x0, int y0, int x1, int y1) {
    const glm::vec4 d = texture.GetPixel(x0, y0) - texture.GetPixel(x1, y1);
    return std::abs(d.r) + std::abs(d.g) + std::abs(d.b) + std::abs(d.a);
  };
  // Starts above zero so that a texture of one flat colour does not divide zero by zero.
  float inner = 1e-6f;
  float wrap = 0.0f;
  const int w = texture.width();
  const int h = texture.height();
  for (int i = 0; i < h; ++i) {
    // Inner steps are measured along rows only. A pattern that changes only from row to row would
    // leave inner at 1e-6, and any vertical jump would then give a huge ratio.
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
  // A full change from dark to light is 0.8 + 0.7 + 0.1 = 1.6. If the same change occurs inside
  // the image and at the wrap, the ratio is 1, and the extra hundredth leaves room for rounding.
  for (const auto& texture : textures)
    EXPECT_LE(WrapJumpOverInnerJump(*texture), 1.01f) << texture->name();
}

TEST(TextureFactoryPatterns, BlobIsOpaqueInTheMiddleAndClearAtTheRim) {
  const auto blob = TextureFactory::RadialBlob(32);
  // With an even width of 32 the true centre lies between pixels 15 and 16, so alpha here is only
  // asked to be near 1.
  EXPECT_GT(blob->GetPixel(16, 16).a, 0.95f);
  EXPECT_EQ(blob->GetPixel(0, 16).a, 0.0f);
  EXPECT_EQ(blob->GetPixel(0, 0).a, 0.0f);
  // Clamp repeats the border pixels outwards, which stays invisible only because the rim has an
  // alpha of exactly 0.
  EXPECT_EQ(blob->wrap, Texture::Wrap::Clamp);
}

// The colours asked for are gone by the time the pixels are first read.
std::shared_ptr<Texture> MadeFromColoursGone(std::shared_ptr<Texture> (*make)(int, int,
                                                                              const glm::vec4&,
                                                                              const glm::vec4&)) {
  // Both locals die on return, so a painter that held references to them would read dead memory at
  // the first GetPixel.
  const glm::vec4 dark(0.2f, 0.4f, 0.6f, 1.0f);
  const glm::vec4 light(1.0f, 0.8f, 0.0f, 1.0f);
  return make(64, 2, dark, light);
}

TEST(TextureFactoryPatterns, PaintKeepsItsOwnCopyOfTheColours) {
  // Stripes can also be given across, so a lambda with just the four parameters stands in for it;
  // having no captures, it converts to the function pointer that make expects.
  const auto stripes = [](int size, int count, const glm::vec4& a, const glm::vec4& b) {
    return TextureFactory::Stripes(size, count, a, b);
  };
  const auto shared = [](int size, int count, const glm::vec4& a, const glm::vec4& b) {
    return TextureFactory::SharedStripes(size, count, a, b);
  };
  const struct {
    const char* what;
    std::shared_ptr<Texture> texture;
  } cases[] = {
      {"checker", MadeFromColoursGone(TextureFactory::Checker)},
      {"stripes", MadeFromColoursGone(stripes)},
      {"shared stripes", MadeFromColoursGone(shared)},
  };
  for (const auto& test : cases) {
    // Has to come before the first GetPixel, which runs the paint and ends the waiting.
    EXPECT_TRUE(test.texture->awaitsPaint()) << test.what;
    // Two cells over 64 pixels are 32 wide each, so x = 8 falls in the first colour and x = 40 in
    // the second. Blue tells them apart, 0.6 against 0.
    const glm::vec4 first = test.texture->GetPixel(8, 8);
    const glm::vec4 second = test.texture->GetPixel(40, 8);
    EXPECT_NEAR(first.b, 0.6f, 0.01f) << test.what;
    EXPECT_NEAR(second.b, 0.0f, 0.01f) << test.what;
  }
}

struct StripesAsked {
  int size;
  int stripeCount;
  glm::vec4 a;
  glm::vec4 b;
  bool across;
};

std::shared_ptr<Texture> Shared(const StripesAsked& asked) {
  return TextureFactory::SharedStripes(asked.size, asked.stripeCount, asked.a, asked.b,
                                       asked.across);
}

// Each differs from the first in one thing.
TEST(TextureFactorySharedStripes, SameRequestGivesTheSameTextureAsFreshlyPainted) {
  const glm::vec4 dark(0.1f, 0.1f, 0.2f, 1);
  const glm::vec4 light(0.9f, 0.8f, 0.3f, 1);
  // If the cache's comparison ignored a field, the case that changes that field would get the
  // first texture back, and the pointer check further down would fail.
  const StripesAsked cases[] = {
      {32, 2, dark, light, true},  {16, 2, dark, light, true}, {32, 3, dark, light, true},
      {32, 2, light, light, true}, {32, 2, dark, dark, true},  {32, 2, dark, light, false},
  };
  // Holds every texture to the end, so two different ones cannot share an address because the
  // first was freed.
  std::vector<std::shared_ptr<Texture>> shared;
  for (const StripesAsked& asked : cases) {
    shared.push_back(Shared(asked));
    const auto fresh =
        TextureFactory::Stripes(asked.size, asked.stripeCount, asked.a, asked.b, asked.across);
    const Texture& made = *shared.back();
    EXPECT_EQ(made.pixels(), fresh->pixels()) << shared.size();
    EXPECT_EQ(made.width(), fresh->width());
    EXPECT_EQ(made.wrap, fresh->wrap);
    EXPECT_EQ(made.filter, fresh->filter);
    EXPECT_EQ(made.mipmaps, fresh->mipmaps);
  }
  for (std::size_t i = 0; i < shared.size(); ++i) {
    // For the first case five other requests have come in between, so the cache must hold at least
    // these six at once to return the same object.
    EXPECT_EQ(Shared(cases[i]), shared[i]) << i;
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(shared[i], shared[j]) << i << " " << j;
  }
}

// Levels in ever new colours must not pile up textures.
TEST(TextureFactorySharedStripes, OnlyTheMostRecentlyAskedForAreKept) {
  const auto stripes = [](float shade) {
    return Shared({4, 2, glm::vec4(shade), glm::vec4(1.0f), false});
  };
  // Weak pointers do not keep a texture alive, so expiry shows that the cache has let go of it.
  const std::weak_ptr<Texture> oldest = stripes(0.0f);
  const std::weak_ptr<Texture> inUse = stripes(0.01f);
  // The loop adds kSharedStripes - 1 new shades, which with the first two makes one more than the
  // limit. Asking for 0.01 again each round keeps it recent, so the shade 0 has to be the one
  // dropped.
  for (std::size_t i = 1; i < TextureFactory::kSharedStripes; ++i) {
    stripes(0.1f * static_cast<float>(i));
    stripes(0.01f);
  }
  EXPECT_TRUE(oldest.expired());
  EXPECT_FALSE(inUse.expired());
}

}  // namespace
}  // namespace engine
