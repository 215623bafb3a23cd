#pragma once

#include <cstddef>
#include <limits>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;
class UiSystem;

// A screen overlay: draws the UI elements below its object, in hierarchy order (later
// siblings on top), over the 3D view. It is laid out in canvas units at a reference
// resolution and scaled to the screen: the scale factor is the width ratio (screen width /
// reference width) at matchWidthOrHeight 0, the height ratio at 1, and their geometric blend
// between (2^lerp(log2 w, log2 h, match)). The canvas space is the local space of its object,
// origin at the canvas's bottom left; leave that object at the origin, unturned and unscaled,
// and its elements' world positions read in canvas units. Adds its own RectTransform, which
// it sizes; joins UiSystem::current() when attached. It is sized for Screen's size from the
// moment it is attached, so what is built under it and read in Start already has the layout
// the first frame shows; each UI update sizes it again for that frame's screen.
class Canvas final : public Behaviour {
 public:
  Canvas() = default;
  ~Canvas() override;

  // The size in canvas units that the layout is designed for (default portrait 1080 x 1920).
  glm::vec2 referenceResolution() const { return m_referenceResolution; }
  // Non-positive sizes are refused with a warning.
  void SetReferenceResolution(glm::vec2 resolution);
  // 0 follows the screen's width, 1 its height; clamped to 0..1 (default 0.5).
  float matchWidthOrHeight() const { return m_match; }
  void SetMatchWidthOrHeight(float match);
  // Canvases draw in increasing sort order (ties: the older first), so higher ones are on top
  // and take the pointer first.
  int sortOrder() const { return m_sortOrder; }
  void SetSortOrder(int order) { m_sortOrder = order; }

  // Screen pixels per canvas unit for the screen it was last sized for.
  float scaleFactor() const { return m_scaleFactor; }
  // The canvas in canvas units: the screen it was last sized for over the scale factor.
  glm::vec2 size() const { return m_size; }
  glm::vec2 ScreenToCanvasPoint(glm::vec2 screenPoint) const { return screenPoint / m_scaleFactor; }
  glm::vec2 CanvasToScreenPoint(glm::vec2 canvasPoint) const { return canvasPoint * m_scaleFactor; }
  // The canvas's own rectangle (nullptr only if it was destroyed on its own).
  RectTransform* rectTransform() const;

  // The scale factor for a screen of screenSize pixels; 1 when a size is not positive.
  static float ScaleFactorFor(glm::vec2 screenSize, glm::vec2 referenceResolution, float match);

 protected:
  void OnAttached() override;

 private:
  friend class UiSystem;
  static constexpr std::size_t kNoSlot = std::numeric_limits<std::size_t>::max();

  // Takes the screen's size for this frame.
  void Resize(glm::vec2 screenSize);

  glm::vec2 m_referenceResolution{1080.0f, 1920.0f};
  float m_match = 0.5f;
  int m_sortOrder = 0;
  glm::vec2 m_screenSize{1080.0f, 1920.0f};
  float m_scaleFactor = 1.0f;
  glm::vec2 m_size{1080.0f, 1920.0f};
  Ref<RectTransform> m_rect;
  UiSystem* m_system = nullptr;
  std::size_t m_slot = kNoSlot;
};

}  // namespace engine
