#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;

// The layout rectangle of a UI element, next to its object's Transform. The element's corners
// are anchored to fractions of the parent's rectangle (the parent's RectTransform, the canvas
// for its root, nothing for an element under a plain object); the Transform's local position is
// the pivot's place, so moving or tweening the Transform moves the element, and the UI update
// keeps the anchored position when the parent's rectangle or the anchors change. The
// Transform's rotation and scale turn and scale the element about its pivot.
// Units: canvas units on a screen canvas, the parent's local units in the world.
// A new element's local position counts as its anchored position; reparenting keeps the
// anchored position (set the world position again to keep that instead).
class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  // Where the corners are anchored, as fractions of the parent's rectangle (0..1 each way);
  // equal anchors give a fixed size, spread anchors stretch with the parent.
  glm::vec2 anchorMin() const { return m_anchorMin; }
  void SetAnchorMin(glm::vec2 anchor);
  glm::vec2 anchorMax() const { return m_anchorMax; }
  void SetAnchorMax(glm::vec2 anchor);
  // The point the element is placed by and scaled and turned about, as a fraction of its own
  // rectangle ((0.5, 0.5): its centre).
  glm::vec2 pivot() const { return m_pivot; }
  void SetPivot(glm::vec2 pivot);
  // The pivot's offset from the anchors' reference point (the point of the anchor span at the
  // pivot's fractions), in the parent's units.
  glm::vec2 anchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 position);
  // The size beyond the anchors' span, in the parent's units (with equal anchors: the size).
  glm::vec2 sizeDelta() const { return m_sizeDelta; }
  void SetSizeDelta(glm::vec2 sizeDelta) { m_sizeDelta = sizeDelta; }
  // Makes the rectangle size units wide (or high) with the anchors as they are.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in the element's local units with the pivot at the origin, computed now from
  // the parents' rectangles and the canvas's size (see Canvas::size).
  UiRect rect() const;
  // The rectangle's corners in world space: bottom left, top left, top right, bottom right. On
  // a canvas whose object sits at the origin unturned and unscaled, these are canvas units.
  std::array<glm::vec3, 4> GetWorldCorners() const;

  // Maps a screen pixel (origin bottom left) into the element's local units through its place
  // on a screen canvas at the last UI update. False when it was not on one, or is squashed flat.
  bool ScreenPointToLocalPoint(glm::vec2 screenPoint, glm::vec2& localPoint) const;

 private:
  friend class Canvas;
  friend class UiSystem;

  UiRect RectIn(const UiRect& parentRect) const;
  UiRect ParentRect() const;
  glm::vec2 AnchorReference(const UiRect& parentRect) const;
  // Moves the Transform by the change of the anchors' reference point since the last sync, so
  // the anchored position holds; returns the element's rectangle.
  UiRect Sync(const UiRect& parentRect);

  glm::vec2 m_anchorMin{0.5f};
  glm::vec2 m_anchorMax{0.5f};
  glm::vec2 m_pivot{0.5f};
  glm::vec2 m_sizeDelta{100.0f};
  // The reference point as of the last sync, in the parent's local units.
  glm::vec2 m_anchorReference{0.0f};
  // Set on a canvas's own rectangle, which the canvas sizes to the screen.
  const Canvas* m_canvas = nullptr;
  // Local units to screen pixels, as placed by the last UI update on a screen canvas.
  glm::mat4 m_localToScreen{1.0f};
  bool m_onScreen = false;
};

}  // namespace engine
