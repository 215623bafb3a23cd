/*
 * Checks how a texture's filter, mipmap flag and wrap mode, together with the anisotropy on offer,
 * become GL sampling parameters. SamplingFor is called on the class with plain texture objects, so
 * the tests set up no GL context.
 */
#include "engine/render/gl/GlTextureCache.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace engine {
namespace {

TEST(GlTextureSampling, MipmappedTexturesFilterTrilinearlyAndAnisotropically) {
  const struct {
    Texture::Filter filter;
    bool mipmaps;
    // The result is capped by both this and kAnisotropy: an offer of 16 gives kAnisotropy, while 4
    // gives 4 and 1 gives 1. Without linear filtering and mipmaps together it stays at 1 whatever
    // is offered.
    float offered;
    GLint minify;
    GLint magnify;
    float anisotropy;
  } cases[] = {
      {Texture::Filter::Linear, true, 16.0f, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR,
       GlTextureCache::kAnisotropy},
      {Texture::Filter::Linear, true, 4.0f, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, 4.0f},
      {Texture::Filter::Linear, true, 1.0f, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, 1.0f},
      // Hard texels stay hard, and a texture without smaller copies samples only its own.
      {Texture::Filter::Nearest, true, 16.0f, GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST, 1.0f},
      {Texture::Filter::Linear, false, 16.0f, GL_LINEAR, GL_LINEAR, 1.0f},
      {Texture::Filter::Nearest, false, 16.0f, GL_NEAREST, GL_NEAREST, 1.0f},
  };
  for (const auto& c : cases) {
    Texture texture(8, 8);
    texture.filter = c.filter;
    texture.mipmaps = c.mipmaps;
    const GlTextureCache::Sampling sampling = GlTextureCache::SamplingFor(texture, c.offered);
    EXPECT_EQ(sampling.minify, c.minify);
    EXPECT_EQ(sampling.magnify, c.magnify);
    EXPECT_EQ(sampling.mipmaps, c.mipmaps);
    EXPECT_EQ(sampling.anisotropy, c.anisotropy);
  }
}

TEST(GlTextureSampling, WrapFollowsTheTexture) {
  Texture texture(8, 8);
  EXPECT_EQ(GlTextureCache::SamplingFor(texture, 1.0f).wrap, GL_REPEAT);
  texture.wrap = Texture::Wrap::Clamp;
  EXPECT_EQ(GlTextureCache::SamplingFor(texture, 1.0f).wrap, GL_CLAMP_TO_EDGE);
}

}  // namespace
}  // namespace engine
