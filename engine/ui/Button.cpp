/*
 * Clears the press once the pointer leaves, so a later release inside invokes nothing.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerMove(const PointerEvent& event) {
  if (!event.inside) SetPressed(false);
}

void Button::OnPointerUp(const PointerEvent& event) {
  if (isPressed() && event.inside && interactable()) onClick.Invoke();
}

}  // namespace engine
