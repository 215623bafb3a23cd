/*
 * Carries one tween slot through its life: Reset fills it, Begin fixes the start value, Apply
 * writes the value for a position, Retire ends it and Release drops what it still holds. The clock
 * stays outside, in the RunningTween passed in. Retire raises m_generation, which is how a caller
 * notices that game code ended the tween. Release has to come before the next Reset, since Reset
 * leaves the actions as they are.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

namespace engine {

void Tween::Reset(TweenProperty property, const TweenMotion& motion, std::uint32_t runningIndex) {
  m_property = std::move(property);
  m_motion = motion;
  m_stringId.clear();
  m_delay = 0.0f;
  m_runningIndex = runningIndex;
  m_idKind = IdKind::None;
  m_hasTarget = false;
  m_relative = false;
  m_alive = true;
}

std::function<void()> Tween::Retire() {
  m_alive = false;
  ++m_generation;
  return std::move(m_onComplete);
}

void Tween::Release() {
  m_property = TweenProperty();
  m_onComplete = nullptr;
  m_onUpdate = nullptr;
  m_target.Reset();
}

// A wait is kept as negative elapsed time: 0.5 s into a 2 s delay the clock is at -1.5, and a new
// delay of 3 s moves it to -2.5.
void Tween::SetDelay(float seconds, RunningTween& running) {
  if (running.Has(RunningTween::kStarted)) return;
  const float delay = std::max(0.0f, seconds);
  // The time waited so far still counts towards the new delay.
  running.elapsed += m_delay - delay;
  m_delay = delay;
}

void Tween::SetRelative(bool relative, const RunningTween& running) {
  if (!running.Has(RunningTween::kStarted)) m_relative = relative;
}

void Tween::SetId(std::string_view prefix, std::string_view suffix) {
  m_stringId.assign(prefix);
  m_stringId.append(suffix);
  m_idKind = IdKind::String;
}

void Tween::SetId(int id) {
  m_intId = id;
  m_idKind = IdKind::Int;
}

void Tween::SetTarget(const Object& target) {
  m_target.Reset(&target);
  m_hasTarget = true;
}

bool Tween::HasId(std::string_view prefix, std::string_view suffix) const {
  const std::string_view id = m_stringId;
  // Comparing the lengths rules out an overlap: "aba" starts with "ab" and ends with "ba", but it
  // is not "abba".
  return m_idKind == IdKind::String && id.size() == prefix.size() + suffix.size() &&
         id.starts_with(prefix) && id.ends_with(suffix);
}

bool Tween::HasId(int id) const {
  return m_idKind == IdKind::Int && m_intId == id;
}

bool Tween::HasTarget(const Object& target) const {
  return m_hasTarget && m_target.Get() == &target;
}

bool Tween::CanRun() const {
  if (!m_property.IsAlive()) return false;
  // Without this flag a target that was never set would look the same as one that is gone.
  if (!m_hasTarget) return true;
  const Object* target = m_target.Get();
  return target != nullptr && !target->destroyRequested();
}

void Tween::Begin(RunningTween& running) {
  // Set before the getter runs, so a SetDelay or SetRelative called from it is ignored.
  running.Set(RunningTween::kStarted, true);
  // Time waited past the delay counts as time played.
  running.elapsed = std::max(0.0, running.elapsed);
  if (running.Has(RunningTween::kDirect)) {
    running.from = *running.value;
    if (m_relative) running.to += running.from;
    return;
  }
  m_motion.Begin(m_property.Read(), m_relative);
}

void Tween::Apply(RunningTween& running, const RunningTween::Position& position) {
  if (running.Has(RunningTween::kDirect)) {
    *running.value = running.DirectValueAt(running.Reach(position));
    return;
  }
  if (running.loopType == LoopType::Incremental) {
    // One long step may cross several loops, and the motion has to shift once for each before the
    // value is taken.
    for (std::int64_t i = 0; i < position.loopsPassed; ++i) m_motion.MoveToNextLoop();
  }
  const float linear = running.Reach(position);
  const float eased = EvaluateEase(running.ease, linear, running.easeParameter);
  m_property.Write(m_motion.ValueAt(eased, linear));
}

void Tween::RunUpdateAction() {
  if (!m_onUpdate) return;
  // Run a moved-out copy: the action may set a new update action on this very tween.
  const std::uint32_t generation = m_generation;
  std::function<void()> action = std::move(m_onUpdate);
  action();
  // Put back only if the action neither ended the tween nor set a successor, which this would
  // overwrite.
  if (m_generation == generation && !m_onUpdate) m_onUpdate = std::move(action);
}

}  // namespace engine
