/*
 * Holds a number within a range and mirrors it in the anchors of the fill and handle rectangles.
 * Changes to the value or its limits run through Set, which constrains the value, moves the
 * visuals and then fires the event if asked. A drag starts from the other end, turning a screen
 * point into a fraction of the track's width and that into a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetValue(float value) {
  Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

float Slider::normalizedValue() const {
  const float range = m_maxValue - m_minValue;
  return range != 0.0f ? (m_value - m_minValue) / range : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(m_minValue + (m_maxValue - m_minValue) * normalized);
}

void Slider::SetMinValue(float minValue) {
  m_minValue = minValue;
  // Setting the same value again clamps it to the new limit and moves the visuals; the event fires
  // only if the value had to change.
  SetValue(m_value);
}

void Slider::SetMaxValue(float maxValue) {
  m_maxValue = maxValue;
  SetValue(m_value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  m_wholeNumbers = wholeNumbers;
  SetValue(m_value);
}

void Slider::SetFillRect(RectTransform* fill) {
  m_fillRect = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  m_handleRect = handle;
  UpdateVisuals();
}

float Slider::Constrain(float value) const {
  if (std::isnan(value)) value = m_minValue;
  // std::clamp needs its bounds in order, so they are sorted here, which lets minValue lie above
  // maxValue.
  value = std::clamp(value, std::min(m_minValue, m_maxValue), std::max(m_minValue, m_maxValue));
  return m_wholeNumbers ? std::nearbyint(value) : value;
}

void Slider::Set(float value, bool notify) {
  const float constrained = Constrain(value);
  const bool changed = constrained != m_value;
  m_value = constrained;
  // Done before the event, so listeners find the value and the rectangles already up to date.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(m_value);
}

RectTransform* Slider::Track() const {
  for (RectTransform* part : {m_fillRect.Get(), m_handleRect.Get()}) {
    if (part == nullptr) continue;
    if (Transform* parent = part->transform().parent()) {
      if (auto* track = parent->gameObject().GetComponent<RectTransform>()) return track;
    }
  }
  return gameObject().GetComponent<RectTransform>();
}

void Slider::Drag(const PointerEvent& event) {
  RectTransform* track = Track();
  glm::vec2 local;
  if (track == nullptr || !track->ScreenPointToLocalPoint(event.screenPosition, local)) return;
  const UiRect rect = track->rect();
  if (rect.width() <= 0.0f) return;
  // Local x is measured from the pivot: on a track 200 wide with a centred pivot, x = 50 gives (50
  // + 100) / 200 = 0.75.
  SetNormalizedValue(std::clamp((local.x - rect.min().x) / rect.width(), 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  if (RectTransform* fill = m_fillRect.Get()) {
    fill->SetAnchorMin({0.0f, fill->anchorMin().y});
    fill->SetAnchorMax({t, fill->anchorMax().y});
  }
  if (RectTransform* handle = m_handleRect.Get()) {
    // Both horizontal anchors coincide, so the handle keeps a fixed width while the fill
    // stretches.
    handle->SetAnchorMin({t, handle->anchorMin().y});
    handle->SetAnchorMax({t, handle->anchorMax().y});
  }
}

}  // namespace engine
