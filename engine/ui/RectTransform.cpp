/*
 * Computes an element's rectangle on demand by walking up its parents, and keeps the Transform's
 * local position equal to the anchors' reference point plus the anchored position. Only the
 * reference point is remembered; the anchored position is what is left after subtracting it. The
 * anchor and pivot setters therefore end in Sync, which shifts the Transform by however much the
 * reference point moved.
 */
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
  m_anchorMin = anchor;
  Sync(ParentRect());
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
  m_anchorMax = anchor;
  Sync(ParentRect());
}

void RectTransform::SetPivot(glm::vec2 pivot) {
  m_pivot = pivot;
  Sync(ParentRect());
}

glm::vec2 RectTransform::anchoredPosition() const {
  return glm::vec2(transform().localPosition()) - m_anchorReference;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  // Storing the current reference point with the new position keeps the next Sync from shifting
  // the element for a parent change already counted here.
  m_anchorReference = AnchorReference(ParentRect());
  const glm::vec3 local = transform().localPosition();
  transform().SetLocalPosition({m_anchorReference + position, local.z});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  // With anchors at 0.25 and 0.75 in a parent 400 wide the span is 200, so a size of 300 stores a
  // delta of 100.
  const float span = ParentRect().size[i] * (m_anchorMax[i] - m_anchorMin[i]);
  m_sizeDelta[i] = size - span;
}

UiRect RectTransform::rect() const {
  if (m_canvas != nullptr) return {glm::vec2(0.0f), m_canvas->size()};
  return RectIn(ParentRect());
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  const UiRect local = rect();
  const Transform& placement = transform();
  return {placement.TransformPoint({local.min(), 0.0f}),
          placement.TransformPoint({local.min().x, local.max().y, 0.0f}),
          placement.TransformPoint({local.max(), 0.0f}),
          placement.TransformPoint({local.max().x, local.min().y, 0.0f})};
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screenPoint, glm::vec2& localPoint) const {
  if (!m_onScreen) return false;
  // The element's plane (local z = 0) maps to the screen by a 2D affine map.
  const glm::mat2 linear{glm::vec2(m_localToScreen[0]), glm::vec2(m_localToScreen[1])};
  if (glm::abs(glm::determinant(linear)) < 1e-12f) return false;
  localPoint = glm::inverse(linear) * (screenPoint - glm::vec2(m_localToScreen[3]));
  return true;
}

UiRect RectTransform::RectIn(const UiRect& parentRect) const {
  const glm::vec2 size = parentRect.size * (m_anchorMax - m_anchorMin) + m_sizeDelta;
  // The origin is the pivot, so a 100 by 40 element with pivot (0.5, 0) starts at (-50, 0).
  return {-m_pivot * size, size};
}

UiRect RectTransform::ParentRect() const {
  const Transform* parent = transform().parent();
  if (parent == nullptr) return {};
  const auto* parentRect = parent->gameObject().GetComponent<RectTransform>();
  return parentRect != nullptr ? parentRect->rect() : UiRect{};
}

glm::vec2 RectTransform::AnchorReference(const UiRect& parentRect) const {
  return parentRect.position + parentRect.size * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

UiRect RectTransform::Sync(const UiRect& parentRect) {
  if (m_canvas != nullptr) return rect();
  const glm::vec2 reference = AnchorReference(parentRect);
  if (reference != m_anchorReference) {
    const glm::vec3 local = transform().localPosition();
    // Adding only the difference preserves any movement made directly on the Transform since the
    // last sync, which becomes part of the anchored position.
    transform().SetLocalPosition({glm::vec2(local) + reference - m_anchorReference, local.z});
    m_anchorReference = reference;
  }
  return RectIn(parentRect);
}

}  // namespace engine
