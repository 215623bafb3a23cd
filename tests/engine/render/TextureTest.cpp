/*
 * Checks textures whose pixels are painted on demand: Painted stores a painter, the first read or
 * single pixel write runs it once, and a full SetPixels discards it unrun. The fixture's painter
 * counts its runs and notes whether its buffer came zeroed, and the tests read those members to
 * see when painting happened. The version has to ignore the paint itself but move with changes
 * made afterwards.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

namespace engine {
namespace {

// A 2 x 2 texture painted in a colour per pixel, counting how often it was painted.
class PaintedTexture : public ::testing::Test {
 protected:
  // Four bytes per pixel in RGBA order, row by row, all different so that a misplaced byte shows.
  // Pixel (1, 0) owns bytes 4 to 7.
  static constexpr std::uint8_t kBytes[16] = {10, 20,  30,  40,  50,  60,  70,  80,
                                              90, 100, 110, 120, 130, 140, 150, 160};

  std::shared_ptr<Texture> Make() {
    // The painter captures the fixture, so the texture must not be first read after the test has
    // ended.
    return Texture::Painted(2, 2, "painted", [this](std::span<std::uint8_t> rgba) {
      ++paints;
      // The painter starts from a cleared image, not the opaque white of a plain texture.
      cleared = std::all_of(rgba.begin(), rgba.end(), [](std::uint8_t b) { return b == 0; });
      std::copy(std::begin(kBytes), std::end(kBytes), rgba.begin());
    });
  }

  int paints = 0;
  bool cleared = false;
};

TEST_F(PaintedTexture, EveryWayInPaintsOnceFirst) {
  const struct {
    const char* way;
    std::function<void(Texture&)> touch;
  } cases[] = {
      {"pixels", [](Texture& t) { (void)t.pixels(); }},
      {"GetPixel", [](Texture& t) { (void)t.GetPixel(1, 1); }},
      {"SetPixel elsewhere", [](Texture& t) { t.SetPixel(1, 1, glm::vec4(1.0f)); }},
  };
  for (const auto& test : cases) {
    // The three cases share one fixture, so the count starts afresh for each.
    paints = 0;
    const auto texture = Make();
    EXPECT_EQ(paints, 0) << test.way;
    EXPECT_TRUE(texture->awaitsPaint()) << test.way;
    test.touch(*texture);
    EXPECT_EQ(paints, 1) << test.way;
    EXPECT_TRUE(cleared) << test.way;
    EXPECT_FALSE(texture->awaitsPaint()) << test.way;
    // No case writes to pixel (0, 0), so the painted bytes must show here whichever way the
    // texture was first touched.
    EXPECT_EQ(texture->GetPixel(0, 0), glm::vec4(10, 20, 30, 40) / 255.0f) << test.way;
    (void)texture->pixels();
    texture->SetPixel(0, 1, glm::vec4(0.0f));
    EXPECT_EQ(paints, 1) << test.way;
  }
}

TEST_F(PaintedTexture, SetPixelLandsOnThePaintedImage) {
  const auto texture = Make();
  // The paint has to run before the write lands; if it came later, it would copy its own bytes
  // over the red pixel.
  texture->SetPixel(1, 0, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  std::vector<std::uint8_t> expected(std::begin(kBytes), std::end(kBytes));
  expected[4] = 255;
  expected[5] = 0;
  expected[6] = 0;
  expected[7] = 255;
  EXPECT_EQ(texture->pixels(), expected);
}

TEST_F(PaintedTexture, SetPixelsReplacesThePaintUnrun) {
  const auto texture = Make();
  const std::vector<std::uint8_t> grey(16, 128);
  // Sixteen bytes are the whole image, 2 x 2 pixels of 4 bytes, so nothing of the paint could
  // remain visible and running it would be wasted.
  texture->SetPixels(grey);
  EXPECT_FALSE(texture->awaitsPaint());
  EXPECT_EQ(texture->pixels(), grey);
  EXPECT_EQ(paints, 0);
}

TEST_F(PaintedTexture, WrongSizedSetPixelsLeavesThePaintToCome) {
  const auto texture = Make();
  // Three bytes cannot fill an image of 16, so the call is ignored and must not throw away the
  // waiting painter; the next read still paints.
  texture->SetPixels(std::vector<std::uint8_t>(3, 0));
  EXPECT_EQ(texture->pixels(), std::vector<std::uint8_t>(std::begin(kBytes), std::end(kBytes)));
  EXPECT_EQ(paints, 1);
}

// A backend uploads when the version differs from its copy's; the paint is the first upload's
// content, not a change after it.
TEST_F(PaintedTexture, PaintingLeavesTheVersionAndLaterChangesMoveIt) {
  const auto texture = Make();
  const std::uint32_t made = texture->version();
  (void)texture->pixels();
  EXPECT_EQ(texture->version(), made);
  texture->SetPixel(0, 0, glm::vec4(1.0f));
  // Compared for difference, not for order, because a changed number is all that is needed to
  // notice a stale copy.
  EXPECT_NE(texture->version(), made);
}

TEST(Texture, PaintedWithoutAPainterIsOpaqueWhite) {
  // With a null painter there is nothing to wait for, and the image is the same as that of a plain
  // 3 x 2 texture.
  const auto texture = Texture::Painted(3, 2, "plain", nullptr);
  EXPECT_FALSE(texture->awaitsPaint());
  EXPECT_EQ(texture->pixels(), Texture(3, 2).pixels());
}

}  // namespace
}  // namespace engine
