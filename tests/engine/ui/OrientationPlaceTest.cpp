/*
 * Switches the screen between portrait and landscape sizes and checks that an element takes the
 * anchor, position, size and scale set for each.
 */
#include "engine/ui/OrientationPlace.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

class OrientationPlaceTest : public UiTest {
 protected:
  // The screen size is shared by the whole process, so without this, later tests would start from
  // the last size set here, 540 x 960.
  ~OrientationPlaceTest() override { Screen::SetSize(kScreen.x, kScreen.y); }
};

TEST_F(OrientationPlaceTest, ElementFollowsTheScreenAsItTurns) {
  RectTransform& title = MakeElement("Title", {});
  auto& place = title.gameObject().AddComponent<OrientationPlace>();
  place.portrait = {{0.5f, 1.0f}, {0, -230}, {900, 150}};
  place.landscape = {{0.0f, 1.0f}, {380, -170}, {640, 150}, {0.5f, 0.5f}};
  place.landscapeScale = 0.75f;
  const auto expectAt = [&title](const UiPlace& at) {
    EXPECT_EQ(title.anchorMin(), at.anchor);
    EXPECT_EQ(title.anchorMax(), at.anchor);
    EXPECT_EQ(title.anchoredPosition(), at.position);
    EXPECT_EQ(title.sizeDelta(), at.size);
  };

  Screen::SetSize(1080, 1920);
  place.Start();
  expectAt(place.portrait);
  EXPECT_EQ(title.transform().localScale(), glm::vec3(1.0f));
  Screen::SetSize(1280, 720);
  place.Update();
  expectAt(place.landscape);
  EXPECT_EQ(title.transform().localScale(), glm::vec3(0.75f));
  // Half the first size but still upright: the orientation picks the place, and the landscape one
  // must be fully undone.
  Screen::SetSize(540, 960);
  place.Update();
  expectAt(place.portrait);
}

}  // namespace
}  // namespace engine::testing
