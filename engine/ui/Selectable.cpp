/*
 * Turns the pressed, selected and interactable flags into a colour multiplier on a graphic, and
 * shows or hides a mark object with the selection. Pointer and selection calls only change the
 * flags; RefreshLook later derives the tint from them. m_tinted remembers which graphic carries
 * the tint, so it can be put back to white when the target changes or the control is disabled or
 * destroyed.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Selectable::~Selectable() {
  SetTint(glm::vec4(1.0f));
}

void Selectable::SetInteractable(bool interactable) {
  m_interactable = interactable;
  if (!interactable) m_pressed = false;
}

Graphic* Selectable::targetGraphic() const {
  if (m_targetChosen) return m_targetGraphic.Get();
  return gameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  SetTint(glm::vec4(1.0f));
  m_targetGraphic = graphic;
  m_targetChosen = true;
}

void Selectable::SetSelectionMark(GameObject* mark) {
  m_selectionMark = mark;
  if (mark != nullptr) mark->SetActive(m_selected);
}

bool Selectable::ShowsItself() const {
  if (m_selectionMark) return true;
  const Graphic* target = targetGraphic();
  return target != nullptr && target->colour().a > 0.0f;
}

void Selectable::OnDisable() {
  m_pressed = false;
  SetTint(glm::vec4(1.0f));
}

bool Selectable::PointerDown(const PointerEvent& event) {
  if (!m_interactable) return false;
  m_pressed = true;
  OnPointerDown(event);
  return true;
}

void Selectable::PointerUp(const PointerEvent& event) {
  OnPointerUp(event);
  // Cleared last, so the handler can still tell a held press from one cancelled by SetInteractable
  // or OnDisable.
  m_pressed = false;
}

void Selectable::Submit() {
  if (m_interactable && isActiveAndEnabled()) OnSubmit();
}

void Selectable::SetSelected(bool selected) {
  m_selected = selected;
  if (GameObject* mark = m_selectionMark.Get()) mark->SetActive(selected);
}

void Selectable::RefreshLook() {
  const glm::vec4& tint = !m_interactable ? tints.disabled
                          : m_pressed     ? tints.pressed
                          : m_selected    ? tints.selected
                                          : tints.normal;
  Graphic* target = targetGraphic();
  // SetTint writes through m_tinted, so the former graphic must be reset before the pointer moves
  // on, or it would keep its last tint.
  if (target != m_tinted.Get()) SetTint(glm::vec4(1.0f));
  m_tinted = target;
  SetTint(tint);
}

void Selectable::SetTint(const glm::vec4& tint) {
  if (Graphic* tinted = m_tinted.Get()) tinted->m_tint = tint;
}

}  // namespace engine
