#include "game/scene/MapLayout.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Keeps a course that is a whole number of steps from rounding up by float noise.
constexpr float kWholeSlack = 1e-4f;

float RoundUpToSteps(float length) {
  const float steps = std::ceil(length / MapLayout::kRowStep - kWholeSlack);
  return std::max(steps, 1.0f) * MapLayout::kRowStep;
}

int RowsFor(float courseEnd, float rowLength) {
  return std::max(static_cast<int>(std::ceil(courseEnd / rowLength - kWholeSlack)), 1);
}

}  // namespace

MapLayout::MapLayout(float courseEnd, float margin, float across, glm::ivec2 window)
    : m_margin(margin), m_across(across), m_window(window) {
  for (int cut = 1; cut <= kMaxRows; ++cut) {
    const float rowLength = RoundUpToSteps(courseEnd / static_cast<float>(cut));
    const int rows = RowsFor(courseEnd, rowLength);
    const float scale = std::min(m_window.x / (rowLength + 2.0f * margin),
                                 m_window.y / static_cast<float>(rows) / across);
    // Ties keep the fewer rows: one long strip reads better than two short ones.
    if (scale > m_pixelsPerUnit) {
      m_rows = rows;
      m_rowLength = rowLength;
      m_pixelsPerUnit = scale;
    }
  }
}

glm::vec4 MapLayout::RowRect(int row) const {
  const glm::vec2 size =
      glm::vec2(m_rowLength + 2.0f * m_margin, m_across) * m_pixelsPerUnit / m_window;
  const float band = 1.0f / static_cast<float>(m_rows);
  const float bandBottom = 1.0f - band * static_cast<float>(row + 1);
  return {(1.0f - size.x) * 0.5f, bandBottom + (band - size.y) * 0.5f, size.x, size.y};
}

}  // namespace game
