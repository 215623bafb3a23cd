#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiMove.h"

namespace engine {

// The control chosen by the keyboard or a gamepad, for players without a pointer. It is hidden
// until the first navigation request, which only shows it (on the previous choice if that can
// still be chosen, otherwise on the topmost canvas's first choice or else its first control in
// reading order); later requests move it or press the control. Using the pointer hides it again, so
// mouse and touch players never see it. While shown, a chosen control that goes (deactivated, not
// interactable, destroyed, covered) hands the choice to the control nearest to where it was; with
// none on screen nothing is chosen until controls show again. Owned by the UiSystem, which runs it.
class UiSelection {
 public:
  UiSelection();

  // Asks for a step; carried out in the next UI update, after the pointer. Later asks in a
  // frame replace earlier ones.
  void Navigate(UiMove move) { m_request = Request{move, false}; }
  // Asks for the chosen control to be pressed (a button clicks) in the next UI update.
  void Press() { m_request = Request{UiMove::Next, true}; }

  // The control shown as chosen, or nullptr (hidden, or nothing to choose).
  Selectable* selected() const { return m_shown ? m_current.Get() : nullptr; }
  bool shown() const { return m_shown; }

  // UiSystem only: this frame's pointer use and request, against the controls of the previous
  // layout (as the pointer's presses are).
  void Apply();
  // UiSystem only: the controls that can be chosen, as the layout of this frame leaves them:
  // BeginControls, then AddControl for each (screen pixels of its middle; rank: higher canvases
  // higher), then EndControls.
  void BeginControls();
  void AddControl(Selectable& control, glm::vec2 centre, int rank);
  void EndControls();

 private:
  struct Control {
    Ref<Selectable> selectable;
    glm::vec2 centre;
    int rank;
  };
  struct Request {
    UiMove move;
    bool press;
  };

  bool PointerUsed();
  static bool StillChoosable(const Control& control);
  const Control* Find(const Selectable* selectable) const;
  const Control* First() const;
  const Control* Nearest(glm::vec2 point) const;
  const Control* Neighbour(const Control& from, UiMove move) const;
  const Control* InReadingOrder(const Control& from, int step) const;
  void Hide();
  void Choose(const Control* control);

  std::vector<Control> m_controls;  // topmost canvas first, each in reading order
  std::optional<Request> m_request;
  Ref<Selectable> m_current;
  glm::vec2 m_lastCentre{0.0f};
  std::optional<glm::vec2> m_lastMouse;
  bool m_shown = false;
};

}  // namespace engine
