/*
 * Plays scripted touches and mouse presses on overlapping and nested buttons and checks which one
 * counts a click. Input is set first and takes effect when a frame runs, so each step of a gesture
 * is followed by a frame. Presses are tested against the layout of an earlier frame, so a test
 * builds its elements and runs a frame before it touches them.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

// Screens at the reference resolution, so canvas units are pixels.
class ButtonPresses : public UiTest {
 protected:
  // A 200 x 100 button image centred at (540, 960), counting its clicks.
  Button& MakeButton(const std::string& name, int& clicks, Transform* parent = nullptr) {
    // Anchored and pivoted at the middle of a 1080 x 1920 canvas, the button covers x 440 to 640
    // and y 910 to 1010.
    RectTransform& rect =
        MakeElement(name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}}, parent);
    rect.gameObject().AddComponent<Image>();
    Button& button = rect.gameObject().AddComponent<Button>();
    // The listener holds a reference, so the counter has to outlive the last click.
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }
  // Presses at a point, then moves through the others, one frame each, then lifts.
  void Tap(std::initializer_list<glm::vec2> path) {
    bool first = true;
    for (const glm::vec2 point : path) {
      if (first) {
        input.PressFinger(1, point);
      } else {
        input.MoveFinger(1, point);
      }
      first = false;
      Frame();
    }
    input.ReleaseFinger(1);
    Frame();
    Frame();
  }

  void SetUp() override { Frame(); }  // the first layout, which presses are tested against
};

TEST_F(ButtonPresses, ClickNeedsPressAndReleaseInsideWithoutLeaving) {
  int clicks = 0;
  Button& button = MakeButton("Play", clicks);
  Frame();
  struct Case {
    const char* what;
    std::initializer_list<glm::vec2> path;
    int clicks;
  };
  // Both points of the second path lie within the button's 440 to 640 by 910 to 1010. In the
  // third, x 900 is outside, and coming back does not restore the click.
  const Case cases[] = {
      {"tap inside", {{540, 960}}, 1},
      {"moved within", {{450, 920}, {630, 1000}}, 1},
      {"dragged out and back", {{540, 960}, {900, 960}, {540, 960}}, 0},
      {"began outside, released inside", {{100, 100}, {540, 960}}, 0},
  };
  for (const Case& c : cases) {
    clicks = 0;
    Tap(c.path);
    EXPECT_EQ(clicks, c.clicks) << c.what;
    EXPECT_FALSE(button.isPressed()) << c.what;
  }
}

TEST_F(ButtonPresses, TheMouseButtonPressesAsTouchZero) {
  int clicks = 0;
  MakeButton("Play", clicks);
  Frame();
  input.SetMousePosition({560, 970});
  input.PressMouse(0);
  Frame();
  input.ReleaseMouse(0);
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPresses, OnlyTheTopmostRaycastTargetGetsThePointer) {
  int under = 0;
  int over = 0;
  MakeButton("Buy", under);
  // Both images cover the same rectangle, so only their order as siblings can decide who gets the
  // tap.
  Button& overlay = MakeButton("Unaffordable", over);
  Frame();
  Tap({{540, 960}});
  EXPECT_EQ(under, 0);
  EXPECT_EQ(over, 1) << "the later sibling lies on top";

  // A transparent image still blocks: hidden tap areas rely on it.
  overlay.targetGraphic()->SetAlpha(0.0f);
  Tap({{540, 960}});
  EXPECT_EQ(under, 0);
  EXPECT_EQ(over, 2);

  // A graphic that is no raycast target lets the pointer through, as does a hidden object.
  overlay.targetGraphic()->SetRaycastTarget(false);
  Tap({{540, 960}});
  EXPECT_EQ(under, 1);
  overlay.targetGraphic()->SetRaycastTarget(true);
  overlay.gameObject().SetActive(false);
  Frame();
  Tap({{540, 960}});
  EXPECT_EQ(under, 2);
  EXPECT_EQ(over, 2);
}

TEST_F(ButtonPresses, AnIconPressesTheButtonItSitsOn) {
  int clicks = 0;
  Button& button = MakeButton("Upgrade", clicks);
  // The icon sits 10 units in from the button's bottom-left corner, (440, 910), and so covers
  // (450, 920) to (490, 960), where the tap lands. It has no Button of its own, so the press has
  // to reach its parent's.
  RectTransform& icon =
      MakeElement("Icon", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {40, 40}}, &button.transform());
  icon.gameObject().AddComponent<Image>();
  Frame();
  Tap({{460, 930}});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPresses, ANonInteractableButtonTakesThePressAndDoesNothing) {
  int under = 0;
  int over = 0;
  MakeButton("Under", under);
  Button& disabled = MakeButton("Over", over);
  disabled.SetInteractable(false);
  Frame();
  Tap({{540, 960}});
  // A zero sum shows both halves of the rule: the disabled button does not click, and it still
  // shields the one below.
  EXPECT_EQ(under + over, 0);
  // The last vertex belongs to the later sibling, which is drawn on top.
  EXPECT_EQ(CanvasBatches().at(0)->vertices.back().colour, disabled.tints.disabled);
}

TEST_F(ButtonPresses, ThePressedButtonIsTinted) {
  int clicks = 0;
  Button& button = MakeButton("Play", clicks);
  Frame();
  // Tap would lift the finger again, and the tint has to be looked at while it is down.
  input.PressFinger(1, {540, 960});
  Frame();
  EXPECT_TRUE(button.isPressed());
  EXPECT_EQ(CanvasBatches().at(0)->vertices[0].colour, button.tints.pressed);
  input.ReleaseFinger(1);
  Frame();
  EXPECT_EQ(CanvasBatches().at(0)->vertices[0].colour, button.tints.normal);
}

TEST_F(ButtonPresses, AHigherCanvasTakesThePointerFirst) {
  int low = 0;
  int high = 0;
  MakeButton("Low", low);
  Canvas& popup = scene.CreateGameObject("Popup").AddComponent<Canvas>();
  popup.SetSortOrder(1);
  MakeButton("High", high, &popup.transform());
  canvas->SetSortOrder(0);
  Frame();
  Tap({{540, 960}});
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 1);
}

}  // namespace
}  // namespace engine::testing
