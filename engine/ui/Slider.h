#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum shown left to right: the fill rectangle's right
// anchor and the handle's anchors follow the value (their parents are the tracks). Dragging
// sets the value from the pointer's place on the fill's track (else the handle's, else the
// slider's own rectangle) while interactable.
class Slider final : public Selectable {
 public:
  Slider() = default;

  // Clamped to [minValue, maxValue] and rounded (halves to even) with whole numbers; a value
  // that is not a number counts as minValue. Fires onValueChanged when the value changes.
  float value() const { return m_value; }
  void SetValue(float value);
  // The same without firing onValueChanged.
  void SetValueWithoutNotify(float value);
  // (value - minValue) / (maxValue - minValue), 0 when the range is empty.
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);
  float minValue() const { return m_minValue; }
  void SetMinValue(float minValue);
  float maxValue() const { return m_maxValue; }
  void SetMaxValue(float maxValue);
  bool wholeNumbers() const { return m_wholeNumbers; }
  void SetWholeNumbers(bool wholeNumbers);

  RectTransform* fillRect() const { return m_fillRect.Get(); }
  void SetFillRect(RectTransform* fill);
  RectTransform* handleRect() const { return m_handleRect.Get(); }
  void SetHandleRect(RectTransform* handle);

  // Run with the new value whenever it changes through SetValue or a drag.
  UiEvent<float> onValueChanged;

 protected:
  void OnPointerDown(const PointerEvent& event) override { Drag(event); }
  void OnPointerMove(const PointerEvent& event) override { Drag(event); }

 private:
  float Constrain(float value) const;
  void Set(float value, bool notify);
  void Drag(const PointerEvent& event);
  RectTransform* Track() const;
  void UpdateVisuals();

  Ref<RectTransform> m_fillRect;
  Ref<RectTransform> m_handleRect;
  float m_value = 0.0f;
  float m_minValue = 0.0f;
  float m_maxValue = 1.0f;
  bool m_wholeNumbers = false;
};

}  // namespace engine
