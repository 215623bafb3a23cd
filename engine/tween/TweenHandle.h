#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Tween;
class TweenManager;

// A small ticket (slot and generation) to a tween, for setting it up right after it is started:
// Tweens::MoveX(keeper, 0.0f, 1.0f).SetId("haitAtack").OnComplete([this] { Shoot(); }).
// Once the tween has ended the handle is stale: every call does nothing, so an old handle never
// touches the tween that reuses the slot. A handle must not outlive its manager.
class TweenHandle {
 public:
  // Refers to no tween.
  TweenHandle() = default;

  // The shape of the progress; the default is out-quad. The second form also sets the family's
  // parameter (overshoot of Back, period of Elastic, flash count of Flash; see Ease.h). A
  // number outside the list of eases plays linear.
  TweenHandle SetEase(Ease ease) const;
  TweenHandle SetEase(Ease ease, float parameter) const;
  // Seconds of the tween's own time (scaled unless SetUnscaledTime) before it starts and reads
  // its start value. Only before it has started.
  TweenHandle SetDelay(float seconds) const;
  // How many times it plays (-1: for ever; 0 counts as 1) and how each loop follows the last.
  TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // An id for Kill, Complete, Finish and Count; the string is copied (up to 31 characters
  // without a heap allocation). A tween has one id: a later SetId replaces it.
  TweenHandle SetId(std::string_view id) const;
  TweenHandle SetId(int id) const;
  // The string id prefix followed by number in decimal, e.g. ("damageText", 42) is the id
  // "damageText42"; built without a heap allocation.
  TweenHandle SetId(std::string_view prefix, int number) const;
  // The object the tween belongs to, for calls by target. Not owned: once the target is
  // destroyed the tween is dropped silently at the next advance. Replaces the transform that a
  // transform shortcut sets.
  TweenHandle SetTarget(const Object& target) const;
  // The end value becomes an offset from the start value read when the tween starts (after its
  // delay). Only before it has started.
  TweenHandle SetRelative(bool relative = true) const;
  // Advance with unscaled time, so the tween runs on while the time scale is 0.
  TweenHandle SetUnscaledTime(bool unscaled = true) const;
  // Runs once when the tween reaches its end or is completed; not when killed or finished.
  // Captures of up to two pointers are stored without a heap allocation.
  TweenHandle OnComplete(std::function<void()> action) const;
  // Runs after each value the tween writes while it runs (not during its delay).
  TweenHandle OnUpdate(std::function<void()> action) const;

  // True while the tween has not ended (waiting in its delay counts).
  bool IsActive() const;

 private:
  friend class TweenManager;
  TweenHandle(TweenManager* manager, std::uint32_t slot, std::uint32_t generation)
      : m_manager(manager), m_slot(slot), m_generation(generation) {}
  template <class Change>
  TweenHandle With(Change&& change) const;

  TweenManager* m_manager = nullptr;
  std::uint32_t m_slot = 0;
  std::uint32_t m_generation = 0;
};

}  // namespace engine
