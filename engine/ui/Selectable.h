#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Graphic;

// What a control hears of the pointer that pressed it.
struct PointerEvent {
  glm::vec2 screenPosition{0.0f};  // pixels of the drawable, origin bottom left
  // The topmost raycast target under the pointer leads to this control.
  bool inside = false;
};

// Base of the controls the pointer works (buttons, sliders). The UI system hands a press to
// the control nearest above the topmost raycast target under it; a control that is not
// interactable takes the press and does nothing with it, so what lies beneath stays untouched.
// The control tints its target graphic by its state. The keyboard or a gamepad may choose it
// instead (see UiSelection): it then shows the selected tint and its selection mark, and a
// press submits it.
class Selectable : public Behaviour {
 public:
  // Multipliers of the target graphic's colour in each state.
  struct Tints {
    glm::vec4 normal{1.0f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
    // Brighter than the colour: the paint saturates towards white, which lights any face up.
    glm::vec4 selected{1.3f, 1.3f, 1.3f, 1.0f};
  };

  ~Selectable() override;

  // Whether it reacts to the pointer (default true). Switching it off ends a press without
  // its action.
  bool interactable() const { return m_interactable; }
  void SetInteractable(bool interactable);
  // The graphic tinted by the state: by default the graphic on the control's own object.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  // Held down by the pointer and not cancelled.
  bool isPressed() const { return m_pressed; }
  // Shown as the keyboard's or the gamepad's choice.
  bool isSelected() const { return m_selected; }
  // An object shown only while the control is the shown choice (a pointer beside it, a
  // ring), or nullptr. It is hidden when set. A control whose target graphic is clear (a tap
  // area) can be chosen only when it has one, since nothing else would show the choice.
  GameObject* selectionMark() const { return m_selectionMark.Get(); }
  void SetSelectionMark(GameObject* mark);
  // Whether it shows anything to choose it by: a target graphic that is not clear, or a mark.
  bool ShowsItself() const;

  Tints tints;
  // The screen's main control (play, claim): the choice starts here when it is first shown,
  // rather than on the first control in reading order.
  bool firstChoice = false;

  void OnDisable() override;

 protected:
  Selectable() = default;
  void SetPressed(bool pressed) { m_pressed = pressed; }
  // The pointer went down on the control; isPressed() is already true.
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // The pointer that pressed the control moved or held still, inside or not.
  virtual void OnPointerMove(const PointerEvent& /*event*/) {}
  // The pointer was lifted (or its press ended otherwise: inside is then false); isPressed()
  // is cleared after this returns.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // Pressed from the keyboard or a gamepad while chosen and interactable, during the UI update.
  virtual void OnSubmit() {}

 private:
  friend class UiSystem;
  friend class UiSelection;

  // False when not interactable: the press is taken but ignored.
  bool PointerDown(const PointerEvent& event);
  void PointerMove(const PointerEvent& event) { OnPointerMove(event); }
  void PointerUp(const PointerEvent& event);
  void Submit();
  void SetSelected(bool selected);
  // Sets the target graphic's tint for the current state; run by the UI update each frame.
  void RefreshLook();
  void SetTint(const glm::vec4& tint);

  Ref<Graphic> m_targetGraphic;
  Ref<Graphic> m_tinted;  // the graphic the tint was last put on
  Ref<GameObject> m_selectionMark;
  bool m_targetChosen = false;
  bool m_interactable = true;
  bool m_pressed = false;
  bool m_selected = false;
};

}  // namespace engine
