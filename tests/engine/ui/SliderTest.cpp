/*
 * Drives a slider with a simulated finger and checks its value, its notifications and the shape of
 * its fill. The fixture builds the track and the fill, and collects what onValueChanged reports in
 * changes. Drag runs a frame after each press, move and release, so every step is handled by the
 * UI before the next one.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

// A 500-unit track from x = 290 to 790 at y = 960, with a fill and a handle; screens at the
// reference resolution, so canvas units are pixels.
class SliderDrag : public UiTest {
 protected:
  SliderDrag() {
    RectTransform& root =
        MakeElement("Slider", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 60}});
    root.gameObject().AddComponent<Image>();
    slider = &root.gameObject().AddComponent<Slider>();
    RectTransform& area =
        MakeElement("Fill Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &root.transform());
    // Both horizontal anchors start at 0, so the fill has no width of its own; the slider widens
    // it by moving anchorMax.x.
    fill = &MakeElement("Fill", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &area.transform());
    fill->gameObject().AddComponent<Image>().SetRaycastTarget(false);
    slider->SetFillRect(fill);
    slider->onValueChanged.AddListener([this](float value) { changes.push_back(value); });
    Frame();
  }

  // The first x presses and the others move, so a list of one is a tap.
  void Drag(std::initializer_list<float> xs) {
    bool first = true;
    for (const float x : xs) {
      first ? input.PressFinger(2, {x, 960}) : input.MoveFinger(2, {x, 960});
      first = false;
      Frame();
    }
    input.ReleaseFinger(2);
    Frame();
  }

  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderDrag, ThePointerSetsTheValueAlongTheTrack) {
  // From 290, 415 is 125 of 500 along, or 0.25, and 690 is 400 of 500, or 0.8. 2000 lies past the
  // end and stops at 1. The release adds no change of its own.
  Drag({415, 690, 2000});
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.8f, 1.0f}));
  EXPECT_EQ(slider->value(), 1.0f);
  EXPECT_EQ(fill->anchorMax().x, 1.0f);

  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  // Cleared after the range is set, so that only the drag's notification is compared.
  changes.clear();
  Drag({440});  // 3 of 10 along
  EXPECT_EQ(slider->value(), 3.0f);
  EXPECT_EQ(changes, (std::vector<float>{3.0f}));
  Frame();
  EXPECT_NEAR(fill->GetWorldCorners()[2].x, 290 + 150, 1e-3f) << "the fill ends at the value";
}

TEST_F(SliderDrag, ValuesAreClampedAndNotANumberCountsAsTheMinimum) {
  slider->SetValue(7.0f);
  EXPECT_EQ(slider->value(), 1.0f);
  slider->SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(slider->value(), 0.0f);
  // Moves the fill at once, with no frame in between, yet adds nothing to changes.
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_EQ(changes, (std::vector<float>{1.0f, 0.0f}));
  EXPECT_EQ(fill->anchorMax().x, 0.5f);
}

TEST_F(SliderDrag, ANonInteractableSliderIgnoresDrags) {
  slider->SetInteractable(false);
  Drag({600});
  EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace engine::testing
