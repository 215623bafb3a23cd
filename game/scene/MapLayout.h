#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace game {

// How the level map lays a course out in a window: cut into rows of one length, each starting
// at a round z, stacked one under the other from the top, as many rows as show the course
// largest. A row shows its stretch of the course with a margin before and after it, left to
// right, and the map's whole breadth from top to bottom; every row has the same scale, and the
// rows share out the window's spare room evenly.
class MapLayout {
 public:
  // At most this many rows, however tall the window.
  static constexpr int kMaxRows = 12;
  // Rows are a whole number of these units long, so that each starts at a round z.
  static constexpr float kRowStep = 50.0f;

  // A course from z 0 to courseEnd (world units); each row shows margin units more before and
  // after its stretch and across units from its top to its bottom, in a window of window
  // pixels. A course shorter than a step still gets a row of one step.
  MapLayout(float courseEnd, float margin, float across, glm::ivec2 window);

  int rows() const { return m_rows; }
  // Course units each row holds; the last may hold less of the course.
  float rowLength() const { return m_rowLength; }
  // Window pixels a world unit covers, the same in every row and in both directions.
  float pixelsPerUnit() const { return m_pixelsPerUnit; }
  // Half the height of a row's view in world units (a camera's orthographicSize).
  float halfAcross() const { return m_across * 0.5f; }

  // The course z at the start of a row (row 0 at the top).
  float RowStart(int row) const { return m_rowLength * static_cast<float>(row); }
  // The z in the middle of a row's view.
  float RowCentre(int row) const { return RowStart(row) + m_rowLength * 0.5f; }
  // Where a row is drawn, in fractions of the window: x, y of its bottom left corner, width,
  // height (a camera's rect).
  glm::vec4 RowRect(int row) const;

 private:
  float m_margin;
  float m_across;
  glm::vec2 m_window;
  int m_rows = 1;
  float m_rowLength = kRowStep;
  float m_pixelsPerUnit = 0.0f;
};

}  // namespace game
