#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/BatchBuilder.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLocator.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/WorldPixelDensity.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

std::unique_ptr<Font> LoadDefaultFont() {
  const auto file = FontLocator::Find("DejaVuSans.ttf");
  return file ? Font::Load(*file) : nullptr;
}

TEST(GlyphAtlas, RastersAtTheNearestWholePixelSizeWithinItsRange) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  const struct {
    float pixelsPerEm;
    int pixels;
  } cases[] = {{18.0f, 18},
               {18.4f, 18},
               {18.6f, 19},
               {0.0f, Font::kSmallestPixels},
               {-3.0f, Font::kSmallestPixels},
               {nan, Font::kSmallestPixels},
               {159.6f, Font::kLargestPixels},
               {900.0f, Font::kLargestPixels},
               {infinity, Font::kLargestPixels}};
  for (const auto& c : cases) {
    EXPECT_EQ(Font::RasterPixels(c.pixelsPerEm), c.pixels) << c.pixelsPerEm;
  }
}

// A glyph's quad spans as many em-scaled pixels as its cell spans texels, so a text drawn at
// the size it was rasterised at meets the screen one texel to one pixel; and the atlas has no
// smaller copies to blend in.
TEST(GlyphAtlas, GlyphTexelsMeetPixelsOneToOne) {
  const std::unique_ptr<Font> font = LoadDefaultFont();
  ASSERT_NE(font, nullptr);
  EXPECT_FALSE(font->atlas().mipmaps);
  for (const float pixelsPerEm : {13.0f, 24.0f, 27.6f, 96.0f}) {
    for (const char32_t c : {U'H', U'g', U'8'}) {
      const Font::Glyph* glyph = font->GetGlyph(c, pixelsPerEm);
      ASSERT_NE(glyph, nullptr);
      const auto raster = static_cast<float>(Font::RasterPixels(pixelsPerEm));
      const glm::vec2 pixels = (glyph->boxMax - glyph->boxMin) * raster;
      const glm::vec2 texels = (glyph->uvMax - glyph->uvMin) * static_cast<float>(Font::kAtlasSize);
      EXPECT_NEAR(pixels.x, texels.x, 1e-3f) << pixelsPerEm;
      EXPECT_NEAR(pixels.y, texels.y, 1e-3f) << pixelsPerEm;
    }
  }
}

TEST(WorldPixelDensity, DensitiesRoundToEighthOctavesAndGlyphSizesUpToThirds) {
  const float infinity = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float measured;
    float density;
    float glyphPixels;
  } cases[] = {{64.0f, 64.0f, 64.0f},
               {64.5f, 64.0f, 64.0f * std::exp2(1.0f / 3.0f)},
               {50.0f, 32.0f * std::exp2(0.625f), 32.0f * std::exp2(2.0f / 3.0f)},
               {128.0f, 128.0f, WorldPixelDensity::kLargestGlyph},
               {0.0f, WorldPixelDensity::kLeast, WorldPixelDensity::kLeast},
               {-5.0f, WorldPixelDensity::kLeast, WorldPixelDensity::kLeast},
               {1e9f, WorldPixelDensity::kMost, WorldPixelDensity::kLargestGlyph},
               {infinity, WorldPixelDensity::kMost, WorldPixelDensity::kLargestGlyph},
               {nan, WorldPixelDensity::kFallback, WorldPixelDensity::kLeast}};
  for (const auto& c : cases) {
    EXPECT_NEAR(WorldPixelDensity::Quantised(c.measured), c.density, c.density * 1e-4f)
        << c.measured;
    EXPECT_NEAR(WorldPixelDensity::GlyphPixels(c.measured), c.glyphPixels, c.glyphPixels * 1e-4f)
        << c.measured;
  }
}

TEST(WorldPixelDensity, FollowsDistanceScaleAndViewHeight) {
  Screen::SetSize(1080, 1920);
  Scene scene;
  auto& camera = scene.CreateGameObject("Camera").AddComponent<Camera>();
  camera.fieldOfView = 90.0f;  // at depth d the view is 2d units high
  const WorldPixelDensity density(&camera);
  const auto at = [&](float depth, float scale) {
    return density.At(glm::scale(glm::translate(glm::mat4(1.0f), {0, 0, depth}), glm::vec3(scale)));
  };
  EXPECT_NEAR(at(10.0f, 1.0f), 96.0f, 1e-2f);
  EXPECT_NEAR(at(20.0f, 1.0f), 48.0f, 1e-2f);
  EXPECT_NEAR(at(10.0f, 3.0f), 288.0f, 1e-2f);
  // Behind the camera: measured at the near plane rather than dividing by a negative depth.
  EXPECT_NEAR(at(-4.0f, 1.0f), 1920.0f / (2.0f * camera.nearClipPlane), 1e-1f);
  EXPECT_EQ(WorldPixelDensity().At(glm::mat4(1.0f)), WorldPixelDensity::kFallback);
  Screen::SetSize(540, 960);
}

class WorldTextTest : public UiTest {
 protected:
  WorldTextTest() {
    Screen::SetSize(kScreen.x, kScreen.y);
    camera = &scene.CreateGameObject("Camera").AddComponent<Camera>();
  }
  ~WorldTextTest() override { Screen::SetSize(540, 960); }

  // Texels of the atlas per screen pixel across the first glyph of a label depth units in
  // front of the camera.
  float TexelsPerPixelAt(float depth) {
    GameObject& object = scene.CreateGameObject("Label");
    object.transform().SetPosition({0.0f, 0.0f, depth});
    auto& label = object.AddComponent<TextLabel>();
    label.SetText("H");
    label.SetFontSize(0.5f);
    label.rectTransform()->SetSizeDelta({2.0f, 1.0f});
    Frame();
    const std::vector<const QuadBatch*> batches = WorldBatches();
    object.SetActive(false);
    if (batches.empty() || batches[0]->vertices.size() < 2) return 0.0f;
    const QuadBatch& batch = *batches[0];
    const auto screen = [&](const BatchVertex& vertex) {
      return camera->WorldToScreenPoint(batch.model * glm::vec4(vertex.position, 1.0f));
    };
    const float pixels = screen(batch.vertices[1]).x - screen(batch.vertices[0]).x;
    const float texels = (batch.vertices[1].uv.x - batch.vertices[0].uv.x) * Font::kAtlasSize;
    return texels / pixels;
  }

  Camera* camera = nullptr;
};

// Near or far, a label over the track is drawn from glyphs about as large as it shows: never
// magnified into a blur, nor shrunk so much that it sparkles.
TEST_F(WorldTextTest, IsRasterisedAtTheSizeItShows) {
  if (ui.font(FontStyle::Regular) == nullptr) GTEST_SKIP() << "no font on this machine";
  for (const float depth : {12.0f, 20.0f, 30.0f}) {
    const float ratio = TexelsPerPixelAt(depth);
    EXPECT_GE(ratio, 0.95f) << "at depth " << depth;
    EXPECT_LE(ratio, 1.35f) << "at depth " << depth;
  }
}

UiMesh QuadAt(glm::vec2 min) {
  UiMesh mesh;
  mesh.AddQuad(min, min + glm::vec2(7.0f, 9.0f), {0.0f, 0.0f}, {0.1f, 0.1f});
  mesh.AddQuad(min + glm::vec2(8.3f, 0.6f), min + glm::vec2(15.3f, 9.6f), {0.0f, 0.0f},
               {0.1f, 0.1f});
  return mesh;
}

// On a canvas a glyph quad moves onto whole pixels, each by its own fraction; pictures and
// world texts keep where they are.
TEST(BatchBuilder, MovesCanvasGlyphQuadsOntoWholePixels) {
  const UiMesh mesh = QuadAt({10.4f, 20.7f});
  const Texture atlas(4, 4);
  const struct {
    bool alphaOnly;
    bool flat;
    bool snapped;
  } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  for (const auto& c : cases) {
    BatchBuilder batches;
    MeshPaint paint;
    paint.texture = &atlas;
    paint.alphaOnlyTexture = c.alphaOnly;
    paint.flat = c.flat;
    batches.Append(mesh, paint);
    std::vector<const QuadBatch*> out;
    batches.Collect(out);
    ASSERT_EQ(out.size(), 1u);
    const std::vector<BatchVertex>& vertices = out[0]->vertices;
    ASSERT_EQ(vertices.size(), 8u);
    for (std::size_t i = 0; i < vertices.size(); i += 4) {
      const glm::vec2 corner(vertices[i].position);
      const bool whole = corner == glm::round(corner);
      EXPECT_EQ(whole, c.snapped) << "quad " << i / 4 << " alphaOnly " << c.alphaOnly;
      // The quad keeps its size.
      EXPECT_NEAR(vertices[i + 2].position.x - corner.x, 7.0f, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace engine::testing
