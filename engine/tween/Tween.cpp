#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Tween::Reset(TweenProperty property, const TweenMotion& motion, float duration) {
  m_property = std::move(property);
  m_motion = motion;
  m_stringId.clear();
  m_time = 0.0;
  m_duration = std::max(0.0f, duration);
  m_delay = 0.0f;
  m_ease = kDefaultEase;
  m_easeParameter = EaseDefaultParameter(kDefaultEase);
  m_loopsApplied = 0;
  m_loops = 1;
  m_loopType = LoopType::Restart;
  m_idKind = IdKind::None;
  m_hasTarget = false;
  m_relative = false;
  m_unscaled = false;
  m_started = false;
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

void Tween::SetEase(Ease ease, float parameter) {
  m_ease = ease;
  m_easeParameter = parameter;
}

void Tween::SetDelay(float seconds) {
  if (!m_started) m_delay = std::max(0.0f, seconds);
}

void Tween::SetLoops(int loops, LoopType type) {
  m_loops = loops == 0 ? 1 : loops;
  m_loopType = type;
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

void Tween::SetRelative(bool relative) {
  if (!m_started) m_relative = relative;
}

bool Tween::HasId(std::string_view prefix, std::string_view suffix) const {
  const std::string_view id = m_stringId;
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
  if (!m_hasTarget) return true;
  const Object* target = m_target.Get();
  return target != nullptr && !target->destroyRequested();
}

void Tween::AddTime(float seconds) {
  m_time += std::max(0.0f, seconds);
}

void Tween::Begin() {
  m_started = true;
  m_motion.Begin(m_property.Read(), m_relative);
}

Tween::Position Tween::Now() const {
  const bool endless = m_loops < 0;
  // A zero-length tween is at its end at once; endless, it holds there.
  if (m_duration <= 0.0f) return {endless ? 0 : m_loops - 1, 1.0f, !endless};
  const double loops = std::max(0.0, m_time - m_delay) / m_duration;
  if (!endless && loops >= m_loops) return {m_loops - 1, 1.0f, true};
  const double loop = std::floor(loops);
  return {static_cast<std::int64_t>(loop), static_cast<float>(loops - loop), false};
}

Tween::Position Tween::End() const {
  if (m_loops > 0) return {m_loops - 1, 1.0f, true};
  return {Now().loop, 1.0f, true};
}

void Tween::Apply(const Position& position) {
  if (m_loopType == LoopType::Incremental) {
    for (; m_loopsApplied < position.loop; ++m_loopsApplied) m_motion.MoveToNextLoop();
  }
  const bool backwards = m_loopType == LoopType::Yoyo && position.loop % 2 == 1;
  const float linear = backwards ? 1.0f - position.progress : position.progress;
  m_property.Write(m_motion.ValueAt(EvaluateEase(m_ease, linear, m_easeParameter), linear));
}

void Tween::RunUpdateAction() {
  if (!m_onUpdate) return;
  // Run a moved-out copy: the action may set a new update action on this very tween.
  const std::uint32_t generation = m_generation;
  std::function<void()> action = std::move(m_onUpdate);
  action();
  if (m_generation == generation && !m_onUpdate) m_onUpdate = std::move(action);
}

}  // namespace engine
