/*
 * Checks how a canvas derives its scale from the screen, and how anchors, pivot, offsets, scale
 * and rotation give an element's corners. The layout tests build elements, run a frame where the
 * screen size matters, and compare corners in canvas units, which are screen pixels divided by the
 * scale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

TEST(CanvasScale, BlendsTheWidthAndHeightRatiosGeometrically) {
  const glm::vec2 reference(1080, 1920);
  struct Case {
    glm::vec2 screen;
    float match;
    float scale;
  };
  // A 2160 x 1920 screen has ratios 2 for width and 1 for height. Match 0 takes the width's, match
  // 1 the height's, and 0.5 gives the square root of 2 * 1, about 1.414, not the average 1.5.
  const Case cases[] = {
      {{1080, 1920}, 0.5f, 1.0f},
      {{540, 960}, 0.5f, 0.5f},
      {{2160, 1920}, 0.0f, 2.0f},
      {{2160, 1920}, 1.0f, 1.0f},
      {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
      {{1080, 2340}, 0.5f, std::sqrt(2340.0f / 1920.0f)},
      {{0, 1920}, 0.5f, 1.0f},  // a minimised window changes nothing
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, reference, c.match), c.scale, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

class RectLayout : public UiTest {};

TEST_F(RectLayout, AnchorsPivotAndPositionFollowTheScreenSize) {
  // The size is added to the span between the anchors, so -100 by -200 about a central pivot
  // leaves margins of 50 at the sides and 100 above and below.
  RectTransform& margins =
      MakeElement("Margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}});
  RectTransform& corner = MakeElement("TopRight", {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100}});
  RectTransform& bar = MakeElement("Bar", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 40}, {-60, 80}});
  RectTransform& inner =
      MakeElement("Inner", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {30, 40}}, &margins.transform());

  // The second screen has another aspect ratio: 0.5 and 0.625 blend to about 0.559, giving a
  // canvas of about 966 x 2147 on which stretched and anchored edges really move.
  for (const glm::ivec2 screen : {glm::ivec2(1080, 1920), glm::ivec2(540, 1200)}) {
    Frame(screen);
    const float scale = Canvas::ScaleFactorFor(screen, {1080, 1920}, 0.5f);
    const glm::vec2 size = glm::vec2(screen) / scale;
    ASSERT_NEAR(canvas->scaleFactor(), scale, 1e-6f);
    ASSERT_NEAR(canvas->size().x, size.x, 1e-3f);
    ExpectCorners(margins, {50, 100}, size - glm::vec2(50, 100), "stretched with margins");
    ExpectCorners(corner, size - glm::vec2(220, 130), size - glm::vec2(20, 30), "top right");
    ExpectCorners(bar, {30, size.y / 2 + 40}, {size.x - 30, size.y / 2 + 120}, "bar");
    ExpectCorners(inner, {60, 110}, {90, 150}, "child of the stretched element");
    EXPECT_EQ(corner.anchoredPosition(), glm::vec2(-20, -30));
    EXPECT_EQ(margins.rect().size, size - glm::vec2(100, 200));
  }
}

TEST_F(RectLayout, MovingTheTransformMovesTheAnchoredPositionWhichSurvivesAResize) {
  RectTransform& panel = MakeElement("Panel", {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 100}});
  Frame();
  // A tween of the local position, as the panels' slides do.
  Transform& transform = panel.transform();
  transform.SetLocalPosition(transform.localPosition() + glm::vec3(0, -200, 0));
  EXPECT_EQ(panel.anchoredPosition(), glm::vec2(-10, -190));

  // The anchor, the canvas's right edge, moves with the resize. The offset from it is what stays,
  // so the local position has to be worked out anew.
  Frame({540, 1200});
  EXPECT_EQ(panel.anchoredPosition(), glm::vec2(-10, -190));
  ExpectCorners(panel, {canvas->size().x - 110, -190}, {canvas->size().x - 10, -90}, "moved panel");
}

TEST_F(RectLayout, SizeWithCurrentAnchorsKeepsTheStretch) {
  RectTransform& strip =
      MakeElement("Strip", {{0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  // The anchors span half of 1080, which is 540, so a width of 300 needs a size delta of -240. The
  // height keeps its full stretch.
  strip.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_EQ(strip.sizeDelta().x, 300 - 540);
  EXPECT_EQ(strip.rect().width(), 300);
  EXPECT_EQ(strip.rect().height(), 1920);
}

TEST_F(RectLayout, ScaleAndRotationTurnTheCornersAboutThePivot) {
  RectTransform& popup = MakeElement("Popup", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {50, 20}});
  popup.transform().SetLocalScale({2, 2, 1});
  ExpectCorners(popup, {100, 100}, {200, 140}, "scaled about the bottom-left pivot");

  popup.transform().SetLocalScale({1, 1, 1});
  popup.transform().SetLocalEulerAngles({0, 0, 90});
  const auto corners = popup.GetWorldCorners();
  // A quarter turn about z takes the rectangle's width upwards.
  EXPECT_NEAR(corners[3].x, 100, 1e-3f);
  // Corner 3 lies 50 along the width from the pivot, so the turn puts it level with the pivot in x
  // and 50 away in y. The absolute value accepts either direction of turning.
  EXPECT_NEAR(std::abs(corners[3].y - 100), 50, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
