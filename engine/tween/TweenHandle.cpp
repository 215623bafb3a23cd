/*
 * Turns each setup call on a handle into a change of the live tween behind it. The setters pass a
 * small callable to With, which looks the slot up anew on every call and runs the callable on the
 * Tween and its running record; once the tween has ended, nothing is run. Depending on the option,
 * the callable changes the Tween, the record or both.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/DecimalText.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

template <class Change>
TweenHandle TweenHandle::With(Change&& change) const {
  if (m_manager == nullptr) return *this;
  if (Tween* tween = m_manager->Find(m_slot, m_generation)) {
    // Runs before With returns, so the callables may hold the setters' arguments by reference.
    change(*tween, m_manager->RunningOf(*tween));
  }
  return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
  return SetEase(ease, EaseDefaultParameter(ease));
}

TweenHandle TweenHandle::SetEase(Ease ease, float parameter) const {
  // An ease number from outside the list plays linear rather than reading past the table.
  const Ease known = EaseFromNumber(static_cast<int>(ease)).value_or(Ease::Linear);
  return With([&](Tween&, RunningTween& running) {
    running.ease = known;
    running.easeParameter = parameter;
  });
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
  return With([&](Tween& tween, RunningTween& running) { tween.SetDelay(seconds, running); });
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
  return With([&](Tween&, RunningTween& running) { running.SetLoops(loops, type); });
}

TweenHandle TweenHandle::SetId(std::string_view id) const {
  return With([&](Tween& tween, RunningTween&) { tween.SetId(id, {}); });
}

// The DecimalText temporary lives until SetId returns, and SetId copies the characters, so the
// view is not used after it is gone.
TweenHandle TweenHandle::SetId(std::string_view prefix, int number) const {
  return With(
      [&](Tween& tween, RunningTween&) { tween.SetId(prefix, DecimalText(number).view()); });
}

TweenHandle TweenHandle::SetId(int id) const {
  return With([&](Tween& tween, RunningTween&) { tween.SetId(id); });
}

TweenHandle TweenHandle::SetTarget(const Object& target) const {
  return With([&](Tween& tween, RunningTween& running) {
    tween.SetTarget(target);
    // Advance does not look into the slot of a tween that plays alone, so the record itself
    // carries the mark that there is a target.
    running.Set(RunningTween::kWatched, true);
  });
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
  return With([&](Tween& tween, RunningTween& running) { tween.SetRelative(relative, running); });
}

// Advance reads the flag every frame, so a change takes effect mid-run, and the delay counts down
// on the same clock.
TweenHandle TweenHandle::SetUnscaledTime(bool unscaled) const {
  return With(
      [&](Tween&, RunningTween& running) { running.Set(RunningTween::kUnscaled, unscaled); });
}

// Needs no mark on the record, unlike OnUpdate: End takes the action from the slot for every kind
// of tween.
TweenHandle TweenHandle::OnComplete(std::function<void()> action) const {
  return With([&](Tween& tween, RunningTween&) { tween.SetOnComplete(std::move(action)); });
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> action) const {
  return With([&](Tween& tween, RunningTween& running) {
    tween.SetOnUpdate(std::move(action));
    running.Set(RunningTween::kWatched, true);
  });
}

bool TweenHandle::IsActive() const {
  return m_manager != nullptr && m_manager->Find(m_slot, m_generation) != nullptr;
}

}  // namespace engine
