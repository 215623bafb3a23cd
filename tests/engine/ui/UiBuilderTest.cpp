/*
 * Builds small screens through UiBuilder and checks where the elements land, which of them take a
 * tap and which sprites they show. A builder places what it makes under one parent, and Under
 * gives a builder for another parent, which is how elements are nested. Positions are compared in
 * canvas units with the y axis pointing up, while taps go through the fixture's input and need
 * frames to be handled.
 */
#include "engine/ui/UiBuilder.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

// The fixture's own canvas stays empty: everything here sits on a canvas the builder made.
class UiBuilding : public UiTest {
 protected:
  // A temporary builder makes the canvas, whose transform becomes the parent of everything made
  // through screen.
  UiBuilding() : screen(UiBuilder(scene).Canvas("Screen").transform()) {}

  // The press and the release each get a frame of their own, so the UI sees the finger go down
  // before it comes up.
  void Tap(glm::vec2 point) {
    input.PressFinger(1, point);
    Frame();
    input.ReleaseFinger(1);
    Frame();
  }

  UiBuilder screen;
};

TEST_F(UiBuilding, AScreenLaysOutByItsAnchorsAtEveryScreenSize) {
  // Centred 220 under the top edge and 160 high, so it spans from 300 to 140 under that edge.
  RectTransform& title =
      *screen.Text("Title", {{0.5f, 1.0f}, {0, -220}, {900, 160}}, "LEVEL 1").rectTransform();
  RectTransform& corner = screen.Element(
      "Coins", {.anchor = {1, 0}, .position = {-20, 30}, .size = {200, 100}, .pivot = {1, 0}});
  RectTransform& panel =
      screen.Stretched("Panel", {.left = 40, .bottom = 100, .right = 60, .top = 200});
  Button& ok =
      screen.Under(panel.transform()).Button("Ok", {{0.5f, 0.0f}, {0, 80}, {300, 120}}, "OK");
  auto* caption = ok.gameObject().GetComponentInChildren<TextLabel>();
  ASSERT_NE(caption, nullptr);
  RectTransform& tapArea = *screen.TapArea().gameObject().GetComponent<RectTransform>();

  for (const glm::ivec2 size : {glm::ivec2(1080, 1920), glm::ivec2(540, 1200)}) {
    Frame(size);
    // The expected corners are in canvas units, so the screen size is divided by the canvas's
    // scale. The second screen has other proportions than the reference, which tells anchored
    // edges from fixed ones.
    const glm::vec2 canvas = glm::vec2(size) / Canvas::ScaleFactorFor(size, {1080, 1920}, 0.5f);
    const float middle = canvas.x / 2;
    ExpectCorners(title, {middle - 450, canvas.y - 300}, {middle + 450, canvas.y - 140}, "title");
    ExpectCorners(corner, {canvas.x - 220, 30}, {canvas.x - 20, 130}, "by its bottom-right pivot");
    ExpectCorners(panel, {40, 100}, canvas - glm::vec2(60, 200), "stretched within insets");
    // The panel runs from 40 to canvas.x - 60, so its middle is not the canvas's: on a canvas 1080
    // wide it is 530, not 540. Upwards, the button's centre is 100 + 80 = 180, which gives 120 to
    // 240.
    const float okMiddle = 40 + (canvas.x - 100) / 2;
    ExpectCorners(*ok.gameObject().GetComponent<RectTransform>(), {okMiddle - 150, 120},
                  {okMiddle + 150, 240}, "button on the panel");
    ExpectCorners(*caption->rectTransform(), {okMiddle - 150, 120}, {okMiddle + 150, 240},
                  "caption over its button");
    ExpectCorners(tapArea, {0, 0}, canvas, "tap area");
  }
}

TEST_F(UiBuilding, AStretchedElementFollowsItsParentsSize) {
  RectTransform& bar =
      screen.Element("Bar", {.anchor = {0, 0}, .size = {400, 50}, .pivot = {0, 0}});
  RectTransform& fill =
      screen.Under(bar.transform()).Stretched("Fill", {.left = 5, .bottom = 4, .right = 15});
  // Checked without a frame, so the corners must be right as soon as the elements exist. The top
  // inset was left out and counts as 0, so the fill reaches the bar's top at 50.
  ExpectCorners(fill, {5, 4}, {385, 50}, "as made");
  bar.SetSizeDelta({600, 80});
  bar.SetAnchoredPosition({100, 200});
  Frame();
  ExpectCorners(fill, {105, 204}, {685, 280}, "after the bar grew and moved");
}

TEST_F(UiBuilding, ButtonsTakeThePointerAndTextsLetItThrough) {
  int plays = 0;
  Button& play = screen.Button("Play", {{0.5f, 0.5f}, {0, 0}, {300, 120}}, "PLAY");
  play.onClick.AddListener([&plays] { ++plays; });
  // Made after the button, so on top of it.
  TextLabel& hint = screen.Text("Hint", {{0.5f, 0.5f}, {0, 0}, {600, 300}}, "TAP");
  engine::Image& glow = screen.Image("Glow", {{0.5f, 0.5f}, {0, 0}, {600, 300}},
                                     {.shape = SpriteFactory::Shape::Star, .raycastTarget = false});

  // The target is held as a general graphic, so the cast also checks that it is an image.
  auto* face = dynamic_cast<engine::Image*>(play.targetGraphic());
  ASSERT_NE(face, nullptr) << "the face image shows the press";
  EXPECT_TRUE(face->raycastTarget());
  EXPECT_EQ(face->sprite(), ui.sprites().Get(SpriteFactory::Shape::Button));
  EXPECT_EQ(face->type(), engine::Image::Type::Sliced);
  EXPECT_EQ(glow.sprite(), ui.sprites().Get(SpriteFactory::Shape::Star));
  EXPECT_FALSE(hint.raycastTarget());
  EXPECT_EQ(hint.fontStyle(), FontStyle::Bold);
  EXPECT_FALSE(play.gameObject().GetComponentInChildren<TextLabel>()->raycastTarget());

  Frame();
  Tap({540, 960});
  EXPECT_EQ(plays, 1) << "through the hint, the glow and the caption";
  // 140 above the centre: beyond the button's half height of 60, within the 150 of the hint and
  // the glow.
  Tap({540, 1100});
  EXPECT_EQ(plays, 1) << "above the button, on the hint only";
}

TEST_F(UiBuilding, TheTapAreaTakesTapsAnywhereIncludingOverButtons) {
  int buys = 0;
  int taps = 0;
  screen.Button("Buy", {{0.5f, 0.5f}, {0, 0}, {300, 120}}).onClick.AddListener([&buys] { ++buys; });
  // Made after the button, so it lies on top and takes the tap at the centre that would otherwise
  // buy.
  Button& area = screen.TapArea();
  area.onClick.AddListener([&taps] { ++taps; });
  // Invisible, yet the taps below must still reach it: an alpha of 0 does not stop a graphic from
  // taking the pointer.
  EXPECT_EQ(area.targetGraphic()->alpha(), 0.0f);

  Frame();
  for (const glm::vec2 point : {glm::vec2(540, 960), glm::vec2(5, 5), glm::vec2(1075, 1915)}) {
    Tap(point);
  }
  EXPECT_EQ(taps, 3);
  EXPECT_EQ(buys, 0);
}

TEST(UiBuilderWithoutUi, ImagesFallBackToAPlainColour) {
  // A precondition: with a UiSystem alive the builder could get a real sprite, and the fallback
  // would go untested.
  ASSERT_EQ(UiSystem::current(), nullptr);
  Scene scene;
  const UiBuilder builder(scene);
  Canvas& canvas = builder.Canvas("Canvas");
  engine::Image& image = builder.Under(canvas.transform())
                             .Image("Panel", {}, {.shape = SpriteFactory::Shape::RoundedPanel});
  EXPECT_EQ(image.sprite(), Sprite{});
}

}  // namespace
}  // namespace engine::testing
