#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A control that runs its click actions when a press that began on it is lifted on it. Moving
// the pointer off the button cancels the press for good, so a drag that starts on a button
// (steering) never clicks it. Pressed from the keyboard or a gamepad while chosen, it clicks.
class Button final : public Selectable {
 public:
  Button() = default;

  // Run on each click, in the order added, during the UI update.
  UiEvent<> onClick;

 protected:
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnSubmit() override { onClick.Invoke(); }
};

}  // namespace engine
