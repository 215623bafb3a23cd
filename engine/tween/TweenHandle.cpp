#include "engine/tween/TweenHandle.h"

#include "engine/tween/DecimalText.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

template <class Change>
TweenHandle TweenHandle::With(Change&& change) const {
  if (m_manager == nullptr) return *this;
  if (Tween* tween = m_manager->Find(m_slot, m_generation)) change(*tween);
  return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
  return SetEase(ease, EaseDefaultParameter(ease));
}

TweenHandle TweenHandle::SetEase(Ease ease, float parameter) const {
  return With([&](Tween& tween) { tween.SetEase(ease, parameter); });
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
  return With([&](Tween& tween) { tween.SetDelay(seconds); });
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
  return With([&](Tween& tween) { tween.SetLoops(loops, type); });
}

TweenHandle TweenHandle::SetId(std::string_view id) const {
  return With([&](Tween& tween) { tween.SetId(id, {}); });
}

TweenHandle TweenHandle::SetId(std::string_view prefix, int number) const {
  return With([&](Tween& tween) { tween.SetId(prefix, DecimalText(number).view()); });
}

TweenHandle TweenHandle::SetId(int id) const {
  return With([&](Tween& tween) { tween.SetId(id); });
}

TweenHandle TweenHandle::SetTarget(const Object& target) const {
  return With([&](Tween& tween) { tween.SetTarget(target); });
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
  return With([&](Tween& tween) { tween.SetRelative(relative); });
}

TweenHandle TweenHandle::SetUnscaledTime(bool unscaled) const {
  return With([&](Tween& tween) { tween.SetUnscaledTime(unscaled); });
}

TweenHandle TweenHandle::OnComplete(std::function<void()> action) const {
  return With([&](Tween& tween) { tween.SetOnComplete(std::move(action)); });
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> action) const {
  return With([&](Tween& tween) { tween.SetOnUpdate(std::move(action)); });
}

bool TweenHandle::IsActive() const {
  return m_manager != nullptr && m_manager->Find(m_slot, m_generation) != nullptr;
}

}  // namespace engine
