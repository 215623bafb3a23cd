/*
 * Keeps one chosen control among those on screen and moves, presses or hides it for players
 * without a pointer. Apply spends the pending request against the control list left by the
 * previous EndControls, ending in Submit, Hide or Choose. BeginControls, AddControl and
 * EndControls then rebuild the list, and EndControls repairs the choice if its control has dropped
 * out. Control pointers returned by the searches point into that list, so they hold only until it
 * is next changed.
 */
#include "engine/ui/UiSelection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Input.h"

namespace engine {

namespace {

// Room for the controls of the busiest screen, so that choosing never grows the list in play.
constexpr std::size_t kControlRoom = 64;
// A candidate must lie at least this many pixels ahead in the asked direction.
constexpr float kAheadPixels = 1.0f;
// How much a pixel off to the side counts against a candidate, against a pixel ahead: enough
// that the control straight ahead wins over a nearer one far off the line.
constexpr float kSideWeight = 2.0f;

glm::vec2 Direction(UiMove move) {
  switch (move) {
    case UiMove::Up:
      return {0.0f, 1.0f};
    case UiMove::Down:
      return {0.0f, -1.0f};
    case UiMove::Left:
      return {-1.0f, 0.0f};
    case UiMove::Right:
      return {1.0f, 0.0f};
    case UiMove::Next:
    case UiMove::Previous:
      break;
  }
  return glm::vec2(0.0f);
}

}  // namespace

UiSelection::UiSelection() {
  m_controls.reserve(kControlRoom);
}

void UiSelection::Apply() {
  // The request is taken out before the pointer is looked at, so one made in a frame of pointer
  // use is dropped, not delayed.
  const std::optional<Request> request = std::exchange(m_request, std::nullopt);
  if (PointerUsed()) {
    Hide();
    return;
  }
  if (!request) return;
  const Control* current = Find(m_current.Get());
  if (current != nullptr && !StillChoosable(*current)) current = nullptr;
  // The first request only shows where the choice is, so nothing is pressed unseen.
  if (!m_shown || current == nullptr) {
    // Set before Choose, which passes m_shown on to SetSelected.
    m_shown = true;
    Choose(current != nullptr ? current : First());
    return;
  }
  if (request->press) {
    current->selectable->Submit();
    return;
  }
  const bool inOrder = request->move == UiMove::Next || request->move == UiMove::Previous;
  // Next and Previous have no direction on screen, so they step through the sorted list, while the
  // other moves compare positions.
  const Control* next = inOrder ? InReadingOrder(*current, request->move == UiMove::Next ? 1 : -1)
                                : Neighbour(*current, request->move);
  if (next != nullptr) Choose(next);
}

void UiSelection::BeginControls() {
  m_controls.clear();
}

void UiSelection::AddControl(Selectable& control, glm::vec2 centre, int rank) {
  m_controls.push_back({&control, centre, rank});
}

// Rows are whole pixels apart, so controls laid out on one line read left to right.
void UiSelection::EndControls() {
  std::sort(m_controls.begin(), m_controls.end(), [](const Control& a, const Control& b) {
    if (a.rank != b.rank) return a.rank > b.rank;
    const float rowA = std::round(a.centre.y);
    const float rowB = std::round(b.centre.y);
    // Centres at heights 100.3 and 99.8 both round to 100 and are ordered by x.
    if (rowA != rowB) return rowA > rowB;
    return a.centre.x < b.centre.x;
  });
  if (!m_shown) return;
  if (const Control* current = Find(m_current.Get())) {
    m_lastCentre = current->centre;
    return;
  }
  // With nothing to choose this clears m_current but keeps m_lastCentre and m_shown, so the choice
  // returns near the same spot once controls are offered again.
  Choose(Nearest(m_lastCentre));
}

bool UiSelection::PointerUsed() {
  const glm::vec2 mouse = Input::mousePosition();
  // The first call has no earlier position to compare with, so it reports no movement.
  const bool moved = m_lastMouse.has_value() && *m_lastMouse != mouse;
  m_lastMouse = mouse;
  if (moved) return true;
  for (int button = 0; button < InputSample::kMouseButtonCount; ++button) {
    if (Input::GetMouseButtonDown(button)) return true;
  }
  for (int i = 0; i < Input::touchCount(); ++i) {
    if (Input::GetTouch(i).phase == TouchPhase::Began) return true;
  }
  return false;
}

bool UiSelection::StillChoosable(const Control& control) {
  const Selectable* selectable = control.selectable.Get();
  return selectable != nullptr && selectable->isActiveAndEnabled() && selectable->interactable();
}

const UiSelection::Control* UiSelection::Find(const Selectable* selectable) const {
  if (selectable == nullptr) return nullptr;
  const auto found = std::find_if(m_controls.begin(), m_controls.end(), [&](const Control& c) {
    return c.selectable.Get() == selectable;
  });
  return found != m_controls.end() ? &*found : nullptr;
}

// Controls come topmost canvas first: a lower canvas's first choice does not count.
const UiSelection::Control* UiSelection::First() const {
  const Control* first = nullptr;
  for (const Control& control : m_controls) {
    // Stops only once a candidate is held, so a top canvas without choosable controls is passed
    // over.
    if (first != nullptr && control.rank != first->rank) break;
    if (!StillChoosable(control)) continue;
    if (control.selectable->firstChoice) return &control;
    if (first == nullptr) first = &control;
  }
  return first;
}

const UiSelection::Control* UiSelection::Nearest(glm::vec2 point) const {
  const Control* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const Control& control : m_controls) {
    const glm::vec2 offset = control.centre - point;
    const float distance = offset.x * offset.x + offset.y * offset.y;
    if (distance < best && StillChoosable(control)) {
      best = distance;
      nearest = &control;
    }
  }
  return nearest;
}

const UiSelection::Control* UiSelection::Neighbour(const Control& from, UiMove move) const {
  const glm::vec2 direction = Direction(move);
  const Control* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Control& control : m_controls) {
    const glm::vec2 offset = control.centre - from.centre;
    const float ahead = offset.x * direction.x + offset.y * direction.y;
    // This also rules out the starting control itself, whose offset is zero.
    if (ahead < kAheadPixels || !StillChoosable(control)) continue;
    const float side = std::abs(offset.x * direction.y - offset.y * direction.x);
    // Moving right, a control 100 pixels straight ahead scores 100 and beats one 60 ahead and 30
    // aside, which scores 60 + 2 * 30 = 120.
    const float score = ahead + kSideWeight * side;
    if (score < bestScore) {
      bestScore = score;
      best = &control;
    }
  }
  return best;
}

const UiSelection::Control* UiSelection::InReadingOrder(const Control& from, int step) const {
  const auto count = static_cast<int>(m_controls.size());
  // Needs from to be an element of m_controls, as the pointers Find returns are.
  const auto start = static_cast<int>(&from - m_controls.data());
  for (int i = 1; i < count; ++i) {
    // The remainder can be negative, hence the added count: of 5 controls, stepping back from
    // index 0 gives -1, then 4.
    const int index = ((start + step * i) % count + count) % count;
    const Control& control = m_controls[static_cast<std::size_t>(index)];
    if (StillChoosable(control)) return &control;
  }
  return nullptr;
}

void UiSelection::Hide() {
  if (!m_shown) return;
  m_shown = false;
  // m_current stays set, so the next request can show the same choice.
  if (Selectable* current = m_current.Get()) current->SetSelected(false);
}

void UiSelection::Choose(const Control* control) {
  Selectable* previous = m_current.Get();
  Selectable* next = control != nullptr ? control->selectable.Get() : nullptr;
  if (previous != nullptr && previous != next) previous->SetSelected(false);
  m_current = next;
  if (next == nullptr) return;
  next->SetSelected(m_shown);
  m_lastCentre = control->centre;
}

}  // namespace engine
