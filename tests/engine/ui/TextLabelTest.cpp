/*
 * Follows text from the choice of a font size to the quads a label draws, and on to fonts that
 * cannot be found or read. The fitting test works on a TextLayout and a loaded font alone. The
 * label tests change a setting, run a frame and then measure the vertices of the collected
 * batches, so a measurement without a Frame before it would show the old state. The font tests
 * build what they need themselves and read the outcome from captured log lines.
 */
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/ui/FontLocator.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

// Starts inside out, with min above max, so that the first vertex sets both corners. With no
// vertices the corners mean nothing, which is why callers check the count first where the text
// might be absent.
struct Bounds {
  glm::vec2 min{1e9f};
  glm::vec2 max{-1e9f};
  int vertices = 0;
};

// Reads positions as the batch stores them, without applying its model matrix: canvas units for a
// canvas batch, the label's own space for a world batch.
Bounds BoundsOf(const std::vector<const QuadBatch*>& batches) {
  Bounds bounds;
  for (const QuadBatch* batch : batches) {
    for (const BatchVertex& vertex : batch->vertices) {
      bounds.min = glm::min(bounds.min, glm::vec2(vertex.position));
      bounds.max = glm::max(bounds.max, glm::vec2(vertex.position));
      ++bounds.vertices;
    }
  }
  return bounds;
}

// Null when the locator finds no such file or the file does not load, so callers assert on the
// result before using it.
std::unique_ptr<Font> LoadDefaultFont() {
  const auto file = FontLocator::Find("DejaVuSans.ttf");
  return file ? Font::Load(*file) : nullptr;
}

TEST(TextFit, PicksTheLargestSizeThatFitsWithinTheCap) {
  const std::unique_ptr<Font> font = LoadDefaultFont();
  ASSERT_NE(font, nullptr);
  struct Case {
    const char* text;
    glm::vec2 box;
    bool wrap;
    float max;
  };
  const Case cases[] = {
      {"FIRE RATE", {400, 300}, false, 500},          // the width limits
      {"x2", {400, 60}, false, 500},                  // the height limits
      {"one two three four", {300, 400}, true, 500},  // wrapping into lines
      {"+5", {400, 400}, false, 50},                  // the cap
  };
  TextLayout layout;
  for (const Case& c : cases) {
    layout.SetText(c.text, *font);
    const float size = layout.FitSize(10, c.max, c.box, c.wrap);
    EXPECT_LE(size, c.max) << c.text;
    EXPECT_TRUE(layout.Fits(size, c.box, c.wrap)) << c.text << " at " << size;
    // One percent more must no longer fit, which pins the result to the largest size within that
    // margin. At the cap a larger size could still fit, as with "+5", so the check is skipped
    // there.
    if (size < c.max) {
      EXPECT_FALSE(layout.Fits(size * 1.01f, c.box, c.wrap)) << c.text;
    }
  }
  layout.SetText("one two three four", *font);
  // Called for its effect on the layout: the size is dropped, and the lines the text was broken
  // into are counted next.
  layout.FitSize(10, 500, {300, 400}, true);
  EXPECT_GT(layout.lineCount(), 1);
  layout.SetText("far too long a text for this box", *font);
  EXPECT_EQ(layout.FitSize(10, 100, {20, 5}, false), 10) << "nothing fits: the minimum";
}

class TextLabels : public UiTest {
 protected:
  // A 600 x 300 label whose bottom-left corner is at (200, 400) on the canvas.
  TextLabel& MakeLabel(const std::string& text) {
    // The rectangle spans 200 to 800 across and 400 to 700 up, the edges that the alignment test
    // expects.
    RectTransform& rect = MakeElement("Label", {{0, 0}, {0, 0}, {0, 0}, {200, 400}, {600, 300}});
    TextLabel& label = rect.gameObject().AddComponent<TextLabel>();
    label.SetText(text);
    label.SetFontSize(60);
    return label;
  }
};

TEST_F(TextLabels, AlignmentPlacesTheTextAtTheRectangleEdges) {
  TextLabel& label = MakeLabel("HH");
  // Glyph quads carry a few pixels of padding and side bearings: allow a fifth of an em.
  constexpr float kSlack = 12.0f;
  using H = HorizontalAlignment;
  using V = VerticalAlignment;
  for (const H h : {H::Left, H::Center, H::Right}) {
    for (const V v : {V::Top, V::Middle, V::Bottom}) {
      label.SetHorizontalAlignment(h);
      label.SetVerticalAlignment(v);
      Frame();
      const Bounds text = BoundsOf(CanvasBatches());
      const std::string what =
          "h " + std::to_string(static_cast<int>(h)) + " v " + std::to_string(static_cast<int>(v));
      ASSERT_GT(text.vertices, 0) << what;
      const float centreX = 0.5f * (text.min.x + text.max.x);
      if (h == H::Left) {
        EXPECT_NEAR(text.min.x, 200, kSlack) << what;
      }
      if (h == H::Center) {
        EXPECT_NEAR(centreX, 500, kSlack) << what;
      }
      if (h == H::Right) {
        EXPECT_NEAR(text.max.x, 800, kSlack) << what;
      }
      // Capitals rise to about 0.73 em over the baseline, which sits 0.93 em under a top
      // edge and 0.24 em over a bottom edge.
      if (v == V::Top) {
        // The baseline is 0.93 em under the edge and capitals rise 0.73 em over it, so their tops
        // lie 0.2 em down: 700 - 12 = 688.
        EXPECT_NEAR(text.max.y, 700 - 0.2f * 60, kSlack) << what;
      }
      if (v == V::Bottom) {
        // The capitals stand on the baseline, 0.24 em over the edge: 400 + 14.4 = 414.4.
        EXPECT_NEAR(text.min.y, 400 + 0.24f * 60, kSlack) << what;
      }
      if (v == V::Middle) {
        EXPECT_GT(text.min.y, 400) << what;
        EXPECT_LT(text.max.y, 700) << what;
        EXPECT_NEAR(0.5f * (text.min.y + text.max.y), 550, 0.3f * 60) << what;
      }
    }
  }
}

TEST_F(TextLabels, AutoSizeShrinksToTheRectangleAndStopsAtTheCap) {
  TextLabel& label = MakeLabel("DAMAGE");
  label.SetEnableAutoSizing(true);
  label.SetFontSizeMin(10);
  label.SetFontSizeMax(400);
  Frame();
  // The size in use after fitting, which replaces the 60 that MakeLabel set.
  const float fitted = label.renderedFontSize();
  EXPECT_LT(fitted, 400);
  EXPECT_GT(fitted, 60);
  EXPECT_LE(BoundsOf(CanvasBatches()).max.x - BoundsOf(CanvasBatches()).min.x, 600 + 12);

  label.SetFontSizeMax(75);
  Frame();
  EXPECT_EQ(label.renderedFontSize(), 75);
  // Only the rectangle changes here, not the text or a font setting, so the label has to notice
  // the new size by itself to fit again.
  label.rectTransform()->SetSizeDelta({200, 300});
  Frame();
  EXPECT_LT(label.renderedFontSize(), 75) << "a narrower rectangle lays out again";
}

TEST_F(TextLabels, OutlineDrawsBeneathAndFadesWithTheText) {
  TextLabel& label = MakeLabel("A");
  label.SetColour({1, 1, 1, 1});
  label.SetOutline({0, 0, 0, 0.8f}, 3);
  label.SetAlpha(0.5f);
  Frame();
  const auto batches = CanvasBatches();
  ASSERT_EQ(batches.size(), 1u);
  const auto& vertices = batches[0]->vertices;
  // Four vertices for each of nine quads. Quads in a batch draw in order, so the face comes last
  // to cover the outline.
  ASSERT_EQ(vertices.size(), 9u * 4u) << "eight copies around, then the face";
  // The label's alpha multiplies each colour's own: 0.8 * 0.5 = 0.4 for the outline, 1 * 0.5 = 0.5
  // for the face.
  EXPECT_EQ(vertices.front().colour, glm::vec4(0, 0, 0, 0.4f));
  EXPECT_EQ(vertices.back().colour, glm::vec4(1, 1, 1, 0.5f));
}

TEST_F(TextLabels, OutsideACanvasTheTextDrawsInTheWorld) {
  GameObject& holder = scene.CreateGameObject("StrandTip");
  holder.transform().SetPosition({3, 1, 20});
  GameObject& object = scene.CreateGameObject("Damage", &holder.transform());
  TextLabel& label = object.AddComponent<TextLabel>();
  label.rectTransform()->SetSizeDelta({0.5f, 0.5f});
  label.SetFontSize(0.4f);
  label.SetText("-5");
  Frame();
  EXPECT_TRUE(CanvasBatches().empty());
  const auto batches = WorldBatches();
  ASSERT_EQ(batches.size(), 1u);
  // The place in the world is held by the matrix alone. The vertices stay in the label's own
  // space, so the bounds below centre on 0 although the holder stands at (3, 1, 20).
  EXPECT_EQ(batches[0]->model, object.transform().localToWorldMatrix());
  const Bounds text = BoundsOf(batches);
  EXPECT_NEAR(0.5f * (text.min.x + text.max.x), 0.0f, 0.05f) << "centred on the pivot";
  EXPECT_LT(text.max.y - text.min.y, 0.4f);

  // Moving the label moves the batch, not its vertices.
  const glm::vec3 before = batches[0]->vertices[0].position;
  holder.transform().SetPosition({0, 0, 5});
  Frame();
  EXPECT_EQ(WorldBatches().at(0)->model, object.transform().localToWorldMatrix());
  EXPECT_EQ(WorldBatches().at(0)->vertices[0].position, before);
}

TEST(TextFont, MissingFontLogsAnErrorAndTextsDrawNothing) {
  // The search paths are shared by the whole process, so they are kept here and put back for the
  // tests that follow.
  const auto searched = FontLocator::searchPaths();
  FontLocator::SetSearchPaths({"/nonexistent/fonts"});
  LogCapture log;
  {
    // Declared before the scene, so it is destroyed after the scene and its labels. The block ends
    // both before the search paths are restored.
    UiSystem ui;
    Scene scene;
    Canvas& canvas = scene.CreateGameObject("Canvas").AddComponent<Canvas>();
    scene.CreateGameObject("Label", &canvas.transform()).AddComponent<TextLabel>().SetText("Play");
    scene.CreateGameObject("Bold", &canvas.transform())
        .AddComponent<TextLabel>()
        .SetFontStyle(FontStyle::Bold);
    scene.CreateGameObject("Panel", &canvas.transform()).AddComponent<Image>();
    ui.Update({1080, 1920});
    ui.Update({1080, 1920});
    std::vector<const QuadBatch*> batches;
    ui.CollectCanvas(batches);
    ASSERT_EQ(batches.size(), 1u) << "the image only";
    // A batch without a texture is the plain image's, as the panel was given no sprite.
    EXPECT_EQ(batches[0]->texture, nullptr);
  }
  FontLocator::SetSearchPaths(searched);
  // One error in all, although two labels ask for two styles and the UI updates twice.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "DejaVuSans.ttf"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/fonts"));
}

TEST(TextFont, FilesThatCannotBeReadOrHoldNoFontLoadNothing) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("snakelocks-fonts-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "a folder.ttf");
  // Opening the stream creates the file, and nothing is written to it.
  std::ofstream(folder / "empty.ttf").flush();
  std::ofstream(folder / "short.ttf") << "not a font";
  for (const char* name : {"missing.ttf", "a folder.ttf", "empty.ttf", "short.ttf"}) {
    // A new capture for each file, so the count of one error belongs to that file alone.
    LogCapture log;
    EXPECT_EQ(Font::Load(folder / name), nullptr) << name;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, name)) << name;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine::testing
