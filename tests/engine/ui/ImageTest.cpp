#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/TextLabel.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

// Total area of a batch's triangles and the bounds of their corners, in screen pixels.
struct Coverage {
  float area = 0.0f;
  glm::vec2 min{1e9f};
  glm::vec2 max{-1e9f};
};

Coverage Measure(const QuadBatch& batch) {
  Coverage coverage;
  for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
    const glm::vec3 a = batch.vertices[batch.indices[i]].position;
    const glm::vec3 b = batch.vertices[batch.indices[i + 1]].position;
    const glm::vec3 c = batch.vertices[batch.indices[i + 2]].position;
    coverage.area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  }
  for (const BatchVertex& vertex : batch.vertices) {
    coverage.min = glm::min(coverage.min, glm::vec2(vertex.position));
    coverage.max = glm::max(coverage.max, glm::vec2(vertex.position));
  }
  return coverage;
}

class ImageGeometry : public UiTest {
 protected:
  // A 200 x 100 image whose bottom-left corner is at (100, 200) on the canvas.
  Image& MakeImage(const std::string& name = "Image") {
    RectTransform& rect = MakeElement(name, {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {200, 100}});
    return rect.gameObject().AddComponent<Image>();
  }
};

TEST_F(ImageGeometry, FillsCoverTheirShareFromTheirOrigin) {
  Image& image = MakeImage();
  image.SetType(Image::Type::Filled);
  struct Case {
    Image::FillMethod method;
    Image::FillOrigin origin;
    float amount;
    glm::vec2 min;
    glm::vec2 max;
  };
  using Method = Image::FillMethod;
  using Origin = Image::FillOrigin;
  const Case cases[] = {
      {Method::Horizontal, Origin::Left, 0.5f, {100, 200}, {200, 300}},
      {Method::Horizontal, Origin::Right, 0.5f, {200, 200}, {300, 300}},
      {Method::Horizontal, Origin::Left, 1.0f, {100, 200}, {300, 300}},
      {Method::Radial360, Origin::Left, 0.25f, {200, 250}, {300, 300}},  // the top right quarter
      {Method::Radial360, Origin::Left, 0.5f, {200, 200}, {300, 300}},   // the right half
      // Angles are measured in the rectangle's own proportions: 5/8 reaches the bottom left.
      {Method::Radial360, Origin::Left, 0.625f, {100, 200}, {300, 300}},
      {Method::Radial360, Origin::Left, 1.0f, {100, 200}, {300, 300}},
  };
  for (const Case& c : cases) {
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    Frame();
    const auto batches = CanvasBatches();
    ASSERT_EQ(batches.size(), 1u);
    const Coverage coverage = Measure(*batches[0]);
    const std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " amount " +
                             std::to_string(c.amount);
    EXPECT_NEAR(coverage.area, 200.0f * 100.0f * c.amount, 1.0f) << what;
    EXPECT_NEAR(coverage.min.x, c.min.x, 1e-3f) << what;
    EXPECT_NEAR(coverage.min.y, c.min.y, 1e-3f) << what;
    EXPECT_NEAR(coverage.max.x, c.max.x, 1e-3f) << what;
    EXPECT_NEAR(coverage.max.y, c.max.y, 1e-3f) << what;
  }
  image.SetFillAmount(0.0f);
  Frame();
  EXPECT_TRUE(CanvasBatches().empty());
}

TEST_F(ImageGeometry, CanvasBatchesAreScreenPixels) {
  Image& image = MakeImage();
  image.SetColour({1, 0, 0, 0.5f});
  Frame({540, 960});
  const auto batches = CanvasBatches();
  ASSERT_EQ(batches.size(), 1u);
  const Coverage coverage = Measure(*batches[0]);
  EXPECT_EQ(coverage.min, glm::vec2(50, 100));
  EXPECT_EQ(coverage.max, glm::vec2(150, 150));
  EXPECT_EQ(batches[0]->vertices[0].colour, glm::vec4(1, 0, 0, 0.5f));
  EXPECT_EQ(batches[0]->vertices[0].position.z, 0.0f);
  // Canvas particles go through the same mapping.
  EXPECT_EQ(ui.CanvasToScreen() * glm::vec4(100, 200, 0, 1), glm::vec4(50, 100, 0, 1));
}

TEST_F(ImageGeometry, SlicedBordersKeepTheirSize) {
  Image& image = MakeImage();
  image.SetSprite(ui.sprites().Get(SpriteFactory::Shape::RoundedPanel));
  image.SetType(Image::Type::Sliced);
  Frame();
  const QuadBatch& batch = *CanvasBatches().at(0);
  ASSERT_EQ(batch.vertices.size(), 9u * 4u);
  const float border = image.sprite().border.x / image.sprite().pixelsPerUnit;
  // The first quad is the bottom-left corner, kept at the border's size.
  EXPECT_EQ(batch.vertices[2].position, glm::vec3(100 + border, 200 + border, 0));
  EXPECT_EQ(batch.texture, ui.sprites().atlas().get());
}

// Laying out and batching sprites reads no pixels, so a run that draws nothing never paints the
// atlas; the first read paints it.
TEST_F(ImageGeometry, BatchingSpritesLeavesTheAtlasUnpainted) {
  MakeImage().SetSprite(ui.sprites().Get(SpriteFactory::Shape::Coin));
  Frame();
  ASSERT_EQ(CanvasBatches().size(), 1u);
  const Texture& atlas = *ui.sprites().atlas();
  EXPECT_TRUE(atlas.awaitsPaint());
  const Sprite& coin = ui.sprites().Get(SpriteFactory::Shape::Coin);
  const glm::vec2 middle = coin.rect.center();
  EXPECT_EQ(atlas.GetPixel(static_cast<int>(coin.rect.position.x), static_cast<int>(middle.y)).a,
            0.0f);
  EXPECT_EQ(atlas.GetPixel(static_cast<int>(middle.x), static_cast<int>(middle.y)).a, 1.0f);
  EXPECT_FALSE(atlas.awaitsPaint());
}

TEST_F(ImageGeometry, HierarchyOrderIsDrawOrderAndLikeNeighboursShareABatch) {
  Image& back = MakeImage("Back");
  Image& front = MakeImage("Front");
  back.SetSprite(ui.sprites().Get(SpriteFactory::Shape::Circle));
  front.SetSprite(ui.sprites().Get(SpriteFactory::Shape::Star));
  Frame();
  EXPECT_EQ(CanvasBatches().size(), 1u) << "two sprites of one atlas";

  // A text between them needs its own batch, so the three stay in order.
  RectTransform& label = MakeElement("Label", {});
  label.gameObject().AddComponent<TextLabel>().SetText("Hi");
  label.transform().SetSiblingIndex(1);
  Frame();
  const auto batches = CanvasBatches();
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0]->texture, ui.sprites().atlas().get());
  EXPECT_TRUE(batches[1]->alphaOnlyTexture);
  EXPECT_EQ(batches[2]->texture, ui.sprites().atlas().get());

  // A canvas with a higher sort order draws after, whatever the creation order.
  canvas->SetSortOrder(5);
  Canvas& under = scene.CreateGameObject("Under").AddComponent<Canvas>();
  scene.CreateGameObject("Plain", &under.transform()).AddComponent<Image>();
  Frame();
  EXPECT_EQ(CanvasBatches().front()->texture, nullptr) << "the plain image of the lower canvas";
}

}  // namespace
}  // namespace engine::testing
