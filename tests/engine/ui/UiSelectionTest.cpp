/*
 * Checks how a selection for keyboard or pad use moves over buttons on a canvas, without a
 * pointer. The fixture builds a grid of six buttons whose listeners add to counters, and its
 * helpers make one request each and then run a UI update. Tests read the outcome from the selected
 * control's name, the counters, and at times the painted vertices. A request made while the
 * selection is hidden only shows it, so helpers and expectations allow for one request that
 * neither moves nor clicks.
 */
#include "engine/ui/UiSelection.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

// Six 160 x 100 buttons in two rows of three (top row A B C, bottom row D E F), 300 units
// apart across and 400 apart down, on a screen at the reference resolution (canvas units are
// pixels). Each counts its clicks.
class UiSelectionTest : public UiTest {
 protected:
  static constexpr std::array<const char*, 6> kNames = {"A", "B", "C", "D", "E", "F"};

  UiSelectionTest() {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      // The remainder picks the column and i < 3 the row: i = 4 (E) gives x = -300 + 300 * 1 = 0
      // and y = -200.
      const glm::vec2 at{-300.0f + 300.0f * static_cast<float>(i % 3), i < 3 ? 200.0f : -200.0f};
      buttons[i] = &MakeButton(kNames[i], at, clicks[i]);
    }
    Frame();
  }

  // The listener holds clickCount by reference, so the counter must outlast every update that can
  // click the button. A null parent puts the button on the fixture's canvas.
  Button& MakeButton(const std::string& name, glm::vec2 at, int& clickCount,
                     Transform* parent = nullptr) {
    RectTransform& rect =
        MakeElement(name, {.anchoredPosition = at, .sizeDelta = {160, 100}}, parent);
    rect.gameObject().AddComponent<Image>();
    Button& button = rect.gameObject().AddComponent<Button>();
    button.onClick.AddListener([&clickCount] { ++clickCount; });
    return button;
  }

  void Navigate(UiMove move) {
    ui.selection().Navigate(move);
    Frame();
  }
  void Press() {
    ui.selection().Press();
    Frame();
  }
  // Shows the selection or moves it, takes it to A (top left) from anywhere in the grid, then
  // along the path.
  void ChooseFromA(std::initializer_list<UiMove> path) {
    // Two Ups are needed because the first may only show a hidden selection: hidden on F, the
    // moves give F, C, B, A. At the edges the surplus moves leave the choice where it is.
    for (const UiMove move : {UiMove::Up, UiMove::Up, UiMove::Left, UiMove::Left}) Navigate(move);
    for (const UiMove move : path) Navigate(move);
  }
  // Some vertex of the canvas is painted in the colour (white faces: the tint itself).
  bool Painted(const glm::vec4& colour) const {
    // The comparison is exact, which works because a white face leaves the tint unchanged. A face
    // of another colour would not match its tint here.
    for (const QuadBatch* batch : CanvasBatches()) {
      for (const BatchVertex& vertex : batch->vertices) {
        if (vertex.colour == colour) return true;
      }
    }
    return false;
  }
  std::string SelectedName() const {
    const Selectable* selected = ui.selection().selected();
    return selected != nullptr ? selected->gameObject().name() : "none";
  }

  // Indexed like kNames and clicks. A test that destroys a button sets its entry to null, so loops
  // after that must check for it.
  std::array<Button*, 6> buttons{};
  std::array<int, 6> clicks{};
};

TEST_F(UiSelectionTest, FirstRequestShowsTheFirstControlInReadingOrderAndPressesNothing) {
  EXPECT_EQ(SelectedName(), "none") << "hidden until asked";
  Press();
  EXPECT_EQ(SelectedName(), "A");
  EXPECT_EQ(clicks, (std::array<int, 6>{})) << "the press that shows the choice clicks nothing";
  EXPECT_TRUE(buttons[0]->isSelected());
  // The colour is read one update after the choice appears; hideBy further down leaves the same
  // extra update before it looks at the paint.
  Frame();
  EXPECT_EQ(CanvasBatches().at(0)->vertices[0].colour, buttons[0]->tints.selected) << "A lights up";
  // With the tints distinct, the colour match above cannot come from a pressed or disabled look.
  EXPECT_NE(buttons[0]->tints.selected, buttons[0]->tints.pressed);
  EXPECT_NE(buttons[0]->tints.selected, buttons[0]->tints.disabled);
}

TEST_F(UiSelectionTest, TheScreensFirstChoiceIsShownBeforeTheReadingOrder) {
  buttons[4]->firstChoice = true;
  // Next is spent on showing the choice. Had it moved as well, the result would be F, which
  // follows E in reading order.
  Navigate(UiMove::Next);
  EXPECT_EQ(SelectedName(), "E");
  EXPECT_EQ(clicks, (std::array<int, 6>{}));
}

TEST_F(UiSelectionTest, DirectionsPickTheNearestNeighbourOnThatSide) {
  struct Case {
    std::initializer_list<UiMove> path;
    const char* expected;
  };
  // The cases run on one grid without a reset, since ChooseFromA returns to A from wherever the
  // last one ended. From A, three Nexts go B, C, D, crossing into the lower row. The array behind
  // each path lives as long as cases because the list is initialised directly in the aggregate.
  const Case cases[] = {
      {{UiMove::Right}, "B"},
      {{UiMove::Right, UiMove::Right}, "C"},
      {{UiMove::Right, UiMove::Right, UiMove::Right}, "C"},  // nothing further: it stays
      {{UiMove::Down}, "D"},
      {{UiMove::Right, UiMove::Down}, "E"},
      {{UiMove::Down, UiMove::Right, UiMove::Up}, "B"},
      {{UiMove::Left}, "A"},
      {{UiMove::Up}, "A"},
      {{UiMove::Next, UiMove::Next, UiMove::Next}, "D"},  // rows read left to right, top first
      {{UiMove::Previous}, "F"},                          // the order wraps round
  };
  for (const Case& c : cases) {
    ChooseFromA(c.path);
    std::string path;
    for (const UiMove move : c.path) path += std::to_string(static_cast<int>(move)) + " ";
    EXPECT_EQ(SelectedName(), c.expected) << "moves " << path;
  }
}

TEST_F(UiSelectionTest, StraightAheadBeatsANearerControlFarOffTheLine) {
  int clicksG = 0;
  // Up and to the right of A: nearer than B, but well off the line to its right.
  MakeButton("G", {-170.0f, 350.0f}, clicksG);
  Frame();
  ChooseFromA({});
  // G also takes part in the moves that lead to A, so the starting point is confirmed before the
  // moves under test.
  ASSERT_EQ(SelectedName(), "A");
  Navigate(UiMove::Right);
  EXPECT_EQ(SelectedName(), "B");
  Navigate(UiMove::Up);
  EXPECT_EQ(SelectedName(), "G");
}

TEST_F(UiSelectionTest, PressClicksTheChosenButtonOnceDuringTheUiUpdate) {
  ChooseFromA({UiMove::Down});
  ui.selection().Press();
  EXPECT_EQ(clicks[3], 0) << "the click waits for the UI update";
  Frame();
  EXPECT_EQ(clicks, (std::array<int, 6>{0, 0, 0, 1, 0, 0}));
  // Further updates without a new request show that the press was used up by the first one.
  Frame();
  Frame();
  EXPECT_EQ(clicks[3], 1) << "one request, one click";
  buttons[3]->SetInteractable(false);
  Press();
  EXPECT_EQ(clicks[3], 1) << "a control made non-interactable is not pressed";
}

TEST_F(UiSelectionTest, PointerUseHidesTheChoiceAndTheNextRequestShowsItAgain) {
  // One round: choose B, use the pointer, see the choice vanish, then bring it back with a press
  // that must not click. B serves because it is not the first in reading order, so its return
  // shows that the old choice was remembered.
  const auto hideBy = [this](const char* what, auto use) {
    ChooseFromA({UiMove::Right});
    // ASSERT returns from the lambda alone, so a failure here ends this round and the later ones
    // still run.
    ASSERT_EQ(SelectedName(), "B");
    use();
    Frame();
    EXPECT_EQ(SelectedName(), "none") << what;
    EXPECT_FALSE(buttons[1]->isSelected()) << what;
    Frame();
    EXPECT_FALSE(Painted(buttons[1]->tints.selected)) << what;
    Press();
    EXPECT_EQ(SelectedName(), "B") << what << ": the previous choice comes back";
    EXPECT_EQ(clicks[1], 0) << what;
    // Moves the choice off B, so the next round has to travel back to it.
    Navigate(UiMove::Left);
  };
  hideBy("mouse moved", [this] { input.SetMousePosition({20.0f, 30.0f}); });
  hideBy("mouse clicked", [this] { input.PressMouse(0); });
  // The button is let go and a frame run before the touch round, so that round hides the choice by
  // the finger and not by a held button.
  input.ReleaseMouse(0);
  Frame();
  hideBy("touched", [this] { input.PressFinger(3, {5.0f, 5.0f}); });
  input.ReleaseFinger(3);
  Frame();
}

TEST_F(UiSelectionTest, AChoiceThatGoesHandsOverToTheNearestControl) {
  ChooseFromA({UiMove::Right});
  buttons[1]->gameObject().SetActive(false);
  Frame();
  // A and C are both 300 from B, while E is 400 away, so either of the two is a right answer.
  EXPECT_TRUE(SelectedName() == "A" || SelectedName() == "C") << SelectedName();
  const std::string after = SelectedName();
  // Taken by reference to the pointer so that the entry itself can be cleared; the loops below
  // would otherwise use a destroyed button.
  for (Button*& button : buttons) {
    if (button != nullptr && button->gameObject().name() == after) {
      scene.Destroy(button->gameObject());
      button = nullptr;
    }
  }
  // Frame() polls input and updates the UI but does not end the scene's frame, so the destruction
  // is carried through here.
  scene.EndFrame();
  Frame();
  EXPECT_NE(SelectedName(), after);
  EXPECT_NE(SelectedName(), "none");
  for (Button* button : buttons) {
    if (button != nullptr) button->SetInteractable(false);
  }
  Frame();
  EXPECT_EQ(SelectedName(), "none") << "nothing left to choose";
  Press();
  EXPECT_EQ(SelectedName(), "none");
  // No request follows this: the selection still counts as shown, and E takes it up on the next
  // update.
  buttons[4]->SetInteractable(true);
  Frame();
  EXPECT_EQ(SelectedName(), "E") << "a control that shows again is chosen while shown";
}

TEST_F(UiSelectionTest, ControlsUnderAHigherCanvasThatTakesThePointerAreLeftOut) {
  GameObject& top = scene.CreateGameObject("Overlay");
  auto& overlay = top.AddComponent<Canvas>();
  overlay.SetSortOrder(10);
  // At 4000 x 4000 the cover reaches past every edge of the 1080 x 1920 screen, so all six grid
  // buttons lie beneath it.
  RectTransform& cover = MakeElement("Cover", {.sizeDelta = {4000, 4000}}, &top.transform());
  cover.gameObject().AddComponent<Image>();
  int clicksOk = 0;
  MakeButton("Ok", {0.0f, -600.0f}, clicksOk, &top.transform());
  Frame();
  ChooseFromA({UiMove::Next});
  EXPECT_EQ(SelectedName(), "Ok") << "the overlay's own control is all there is";
  top.SetActive(false);
  Frame();
  // Which control is chosen now is left open; it just has to be one of those uncovered.
  Navigate(UiMove::Up);
  EXPECT_NE(SelectedName(), "none") << "the controls under it come back with it gone";
  EXPECT_NE(SelectedName(), "Ok");
}

TEST_F(UiSelectionTest, AClearControlIsChosenOnlyWithAMarkShownWhileChosen) {
  // With the grid out of play, Tap is the one control that could be chosen, so "none" below can
  // only be due to its clear face.
  for (Button* button : buttons) button->SetInteractable(false);
  int tapClicks = 0;
  Button& tap = MakeButton("Tap", {0.0f, -700.0f}, tapClicks);
  tap.gameObject().GetComponent<Image>()->SetColour(glm::vec4(0.0f));
  Frame();
  Navigate(UiMove::Down);
  EXPECT_EQ(SelectedName(), "none") << "nothing shows the choice of a clear control";
  GameObject& mark = scene.CreateGameObject("Mark", &tap.transform());
  tap.SetSelectionMark(&mark);
  // Setting the mark hides it at once, before any update, since Tap is not chosen yet.
  EXPECT_FALSE(mark.activeSelf());
  Frame();
  Navigate(UiMove::Down);
  EXPECT_EQ(SelectedName(), "Tap");
  EXPECT_TRUE(mark.activeSelf());
  input.SetMousePosition({7.0f, 7.0f});
  Frame();
  EXPECT_FALSE(mark.activeSelf());
}

}  // namespace
}  // namespace engine::testing
