#include <gtest/gtest.h>

#include <algorithm>

#include "game/scene/MapLayout.h"

namespace game {
namespace {

// The rows picked for a window: as many as show the course largest, each a whole number of
// steps long, the last holding what is left, in a window of any shape.
TEST(MapLayout, CutsTheCourseIntoTheRowsThatShowItLargest) {
  struct Case {
    float courseEnd;
    glm::ivec2 window;
    int rows;
    float rowLength;
    float pixelsPerUnit;
  };
  // Margin 2 at both ends, 15 across.
  const Case cases[] = {
      // Wide and low: one strip.
      {645.0f, {7680, 200}, 1, 650.0f, 7680.0f / 654.0f},
      // The README's window: seven rows of 100, as wide as it is, with room between the rows.
      {645.0f, {1000, 1100}, 7, 100.0f, 1000.0f / 104.0f},
      // Square: seven rows again, now as high as it is.
      {645.0f, {1000, 1000}, 7, 100.0f, 1000.0f / 7.0f / 15.0f},
      // Portrait: the same rows, narrower.
      {645.0f, {540, 960}, 7, 100.0f, 540.0f / 104.0f},
      // Wide but low: fewer, longer rows, as high as it is.
      {645.0f, {2000, 300}, 3, 250.0f, 300.0f / 3.0f / 15.0f},
      // A course of whole rows gets no empty row after them.
      {600.0f, {1000, 1100}, 6, 100.0f, 1000.0f / 104.0f},
      // A course shorter than a step, or none at all, still gets one row of a step.
      {20.0f, {1000, 1100}, 1, 50.0f, 1000.0f / 54.0f},
      {0.0f, {1000, 1100}, 1, 50.0f, 1000.0f / 54.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.courseEnd << " in " << c.window.x << "x" << c.window.y);
    const MapLayout layout(c.courseEnd, 2.0f, 15.0f, c.window);
    EXPECT_EQ(layout.rows(), c.rows);
    EXPECT_FLOAT_EQ(layout.rowLength(), c.rowLength);
    EXPECT_FLOAT_EQ(layout.pixelsPerUnit(), c.pixelsPerUnit);
    EXPECT_FLOAT_EQ(layout.halfAcross(), 7.5f);
    EXPECT_GE(layout.RowStart(layout.rows() - 1) + layout.rowLength(), c.courseEnd);
    EXPECT_LT(layout.RowStart(layout.rows() - 1), std::max(c.courseEnd, 1.0f));
  }
}

// Rows lie one under the other from the top, the same size, each as large as its view at the
// layout's scale, centred across the window and in an equal share of its height.
TEST(MapLayout, StacksEqualRowsFromTheTopWithTheSpareRoomShared) {
  const glm::vec2 window{1000.0f, 1100.0f};
  const MapLayout layout(645.0f, 2.0f, 15.0f, glm::ivec2(window));
  ASSERT_EQ(layout.rows(), 7);
  const glm::vec2 rowPixels = glm::vec2(104.0f, 15.0f) * layout.pixelsPerUnit();
  for (int row = 0; row < layout.rows(); ++row) {
    SCOPED_TRACE(row);
    const glm::vec4 rect = layout.RowRect(row);
    EXPECT_NEAR(rect.z * window.x, rowPixels.x, 1e-2f);
    EXPECT_NEAR(rect.w * window.y, rowPixels.y, 1e-2f);
    EXPECT_NEAR(rect.x, 0.0f, 1e-5f);
    const float bandCentre = 1.0f - (static_cast<float>(row) + 0.5f) / 7.0f;
    EXPECT_NEAR(rect.y + rect.w * 0.5f, bandCentre, 1e-5f);
    EXPECT_FLOAT_EQ(layout.RowStart(row), 100.0f * static_cast<float>(row));
    EXPECT_FLOAT_EQ(layout.RowCentre(row), 100.0f * static_cast<float>(row) + 50.0f);
  }
  // A row limited by the height is centred across.
  const MapLayout square(645.0f, 2.0f, 15.0f, {1000, 1000});
  const glm::vec4 rect = square.RowRect(0);
  EXPECT_NEAR(rect.x, (1.0f - rect.z) * 0.5f, 1e-5f);
  EXPECT_GT(rect.x, 0.0f);
  EXPECT_NEAR(rect.w, 1.0f / 7.0f, 1e-5f);
}

}  // namespace
}  // namespace game
