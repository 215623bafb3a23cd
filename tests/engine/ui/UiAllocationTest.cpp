#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "tests/engine/ui/UiTest.h"
#include "tests/support/AllocationCounter.h"

namespace engine::testing {
namespace {

class UiAllocations : public UiTest {};

TEST_F(UiAllocations, FramesOfFadesMovesAndPressesAllocateNothing) {
  RectTransform& panel = MakeElement("Panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, -80}});
  Image& background = panel.gameObject().AddComponent<Image>();
  background.SetSprite(ui.sprites().Get(SpriteFactory::Shape::RoundedPanel));
  background.SetType(Image::Type::Sliced);
  RectTransform& bar =
      MakeElement("Bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {0, 40}}, &panel.transform());
  Image& fill = bar.gameObject().AddComponent<Image>();
  fill.SetType(Image::Type::Filled);
  fill.SetFillMethod(Image::FillMethod::Radial360);
  RectTransform& title = MakeElement(
      "Title", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}}, &panel.transform());
  TextLabel& label = title.gameObject().AddComponent<TextLabel>();
  label.SetText("LEVEL 12");
  label.SetOutline({0, 0, 0, 1}, 2);
  title.gameObject().AddComponent<Button>();
  GameObject& popup = scene.CreateGameObject("Popup");
  TextLabel& damage = popup.AddComponent<TextLabel>();
  damage.SetFontSize(0.5f);
  damage.SetText("-12");

  float t = 0.0f;
  int count = 0;
  auto frame = [&] {
    t += 0.01f;
    ++count;
    label.SetAlpha(1.0f - t);                              // a fade
    label.SetText("LEVEL 12");                             // the same text again
    popup.transform().SetLocalPosition({0, t, 0});         // a rising world label
    title.transform().SetLocalScale(glm::vec3(1.0f + t));  // a pop
    fill.SetFillAmount(t);                                 // a countdown
    if (count == 4) input.PressFinger(1, {540, 960});
    if (count == 8) input.ReleaseFinger(1);
    Frame();
  };
  frame();
  frame();
  const std::uint64_t before = AllocationCounter::count();
  for (int i = 0; i < 10; ++i) frame();
  const std::uint64_t allocations = AllocationCounter::count() - before;
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(CanvasBatches().size(), 3u);
  EXPECT_EQ(WorldBatches().size(), 1u);
}

TEST_F(UiAllocations, ACountThatGrowsByADigitAtATimeAllocatesNothingAfterItsFirstText) {
  RectTransform& board =
      MakeElement("Board", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200}});
  TextLabel& value = board.gameObject().AddComponent<TextLabel>();
  value.SetOutline({0, 0, 0, 1}, 2);
  // The texts are made before counting: only the label's own buffers are watched.
  const std::array<std::string, 6> counts = {"+1", "+12", "+123", "+1234", "+12345", "+123456"};
  value.SetText("+0");
  // Every digit's glyph and the canvas's batch were made once by a longer text, gone since.
  RectTransform& digits =
      MakeElement("Digits", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {900, 200}});
  TextLabel& everyDigit = digits.gameObject().AddComponent<TextLabel>();
  everyDigit.SetOutline({0, 0, 0, 1}, 2);
  everyDigit.SetText("+0123456789");
  Frame();
  digits.gameObject().SetActive(false);
  Frame();
  const std::uint64_t before = AllocationCounter::count();
  for (const std::string& count : counts) {
    value.SetText(count);
    Frame();
  }
  EXPECT_EQ(AllocationCounter::count() - before, 0u);
}

TEST_F(UiAllocations, AWorldLabelGoingAndComingBackShiftsTheBatchesWithoutAllocating) {
  // Each world label draws in a batch of its own; with the short one gone, the long one
  // draws in the batch the short one had.
  GameObject& shortLabel = scene.CreateGameObject("Short");
  shortLabel.AddComponent<TextLabel>().SetText("+1");
  GameObject& longLabel = scene.CreateGameObject("Long");
  longLabel.AddComponent<TextLabel>().SetText("A LONGER LABEL TEXT THAN THAT");
  longLabel.transform().SetLocalPosition({0, 2, 0});
  Frame();
  Frame();
  ASSERT_EQ(WorldBatches().size(), 2u);
  const std::uint64_t before = AllocationCounter::count();
  for (int i = 0; i < 3; ++i) {
    shortLabel.SetActive(false);
    Frame();
    shortLabel.SetActive(true);
    Frame();
  }
  EXPECT_EQ(AllocationCounter::count() - before, 0u);
}

TEST_F(UiAllocations, AWorldLabelGrowingWithinItsRoomPastEveryBatchSoFarAllocatesNothing) {
  // Short counts above the heads in the world, each in a batch of its own; one of them then
  // shows a text longer than any batch has held, though not longer than its label's room.
  std::array<TextLabel*, 3> counts{};
  for (std::size_t i = 0; i < counts.size(); ++i) {
    GameObject& holder = scene.CreateGameObject("Count");
    holder.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
    counts[i] = &holder.AddComponent<TextLabel>();
    counts[i]->SetOutline({0, 0, 0, 1}, 0.01f);
    counts[i]->SetText("+1");
  }
  Frame();
  Frame();
  ASSERT_EQ(WorldBatches().size(), counts.size());
  const std::uint64_t before = AllocationCounter::count();
  counts[1]->SetText("+1234567890");
  Frame();
  counts[1]->SetText("+1");
  counts[2]->SetText("+1234567890");
  Frame();
  EXPECT_EQ(AllocationCounter::count() - before, 0u);
}

TEST_F(UiAllocations, ALabelsFirstTextAndANewGlyphInPlayAllocateNothing) {
  // A popup made at the start but shown for the first time in play, with a character no
  // text had shown before.
  RectTransform& shown =
      MakeElement("Shown", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200}});
  TextLabel& shownLabel = shown.gameObject().AddComponent<TextLabel>();
  shownLabel.SetOutline({0, 0, 0, 1}, 2);
  shownLabel.SetText("+25 +25 +25");
  RectTransform& popup =
      MakeElement("Popup", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {600, 200}});
  TextLabel& label = popup.gameObject().AddComponent<TextLabel>();
  label.SetOutline({0, 0, 0, 1}, 2);
  popup.gameObject().SetActive(false);
  Frame();
  Frame();
  const std::uint64_t before = AllocationCounter::count();
  label.SetText("+25");
  shown.gameObject().SetActive(false);
  popup.gameObject().SetActive(true);
  Frame();
  label.SetText("-7");
  Frame();
  EXPECT_EQ(AllocationCounter::count() - before, 0u);
}

}  // namespace
}  // namespace engine::testing
