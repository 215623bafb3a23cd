#include "game/ui/SelectionGlow.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

// A card with a cover over it in the same place (as an upgrade that cannot be paid shows), and
// a button beside them.
class SelectionGlowTest : public engine::testing::EngineTest {
 protected:
  SelectionGlowTest() {
    app->LoadScene([this](engine::Scene& s) {
      engine::Canvas& canvas = engine::UiBuilder(s).Canvas("Canvas");
      const engine::UiBuilder ui(canvas.transform());
      const engine::UiPlace place{.position = {-200.0f, 0.0f}, .size = {200.0f, 200.0f}};
      card = &ui.Button("Card", place, "");
      cover = &ui.Button("Cover", place, "");
      other = &ui.Button("Other", {.position = {200.0f, 0.0f}, .size = {200.0f, 200.0f}}, "");
      SelectionGlow::AddTo(canvas.transform());
    });
    RunFrames(1);
  }

  engine::Button* card = nullptr;
  engine::Button* cover = nullptr;
  engine::Button* other = nullptr;
};

TEST_F(SelectionGlowTest, AButtonOverAnotherInItsPlaceSharesTheGlowUnderBoth) {
  engine::GameObject* glow = card->selectionMark();
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(cover->selectionMark(), glow);
  // Drawn before the card, so neither face is washed over by it.
  EXPECT_LT(glow->transform().GetSiblingIndex(), card->transform().GetSiblingIndex());
  ASSERT_NE(other->selectionMark(), nullptr);
  EXPECT_NE(other->selectionMark(), glow);
  EXPECT_FALSE(glow->activeSelf()) << "hidden until a control is chosen";
}

}  // namespace
}  // namespace game
