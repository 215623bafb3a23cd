#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenMotion.h"
#include "engine/tween/TweenProperty.h"

namespace engine {

// One tween: what it drives, how, when, and what it runs. Owned and recycled by TweenManager,
// which calls the functions that run game code (Begin, Apply, RunUpdateAction) and checks the
// generation after each, since game code may end the tween; game code sets it up through a
// TweenHandle.
class Tween {
 public:
  // Ids up to this many characters are stored without a heap allocation.
  static constexpr std::size_t kIdCapacity = 31;

  Tween() { m_stringId.reserve(kIdCapacity); }

  // Where a tween stands among its loops; progress is linear time within the loop, 0..1.
  struct Position {
    std::int64_t loop = 0;
    float progress = 0.0f;
    bool finished = false;
  };

  // Makes this a fresh tween with every option at its default; the id's storage is kept.
  void Reset(TweenProperty property, const TweenMotion& motion, float duration);
  // Ends the tween: from now on it is not alive and old handles are stale. Returns its
  // completion action for the caller to run or drop.
  std::function<void()> Retire();
  // Drops the callables of an ended tween when its slot is recycled.
  void Release();

  void SetEase(Ease ease, float parameter);
  // Ignored once the tween has started.
  void SetDelay(float seconds);
  // loops < 0: for ever; 0 counts as 1.
  void SetLoops(int loops, LoopType type);
  // The string id is prefix followed by suffix (suffix may be empty).
  void SetId(std::string_view prefix, std::string_view suffix);
  void SetId(int id);
  void SetTarget(const Object& target);
  // Ignored once the tween has started.
  void SetRelative(bool relative);
  void SetUnscaledTime(bool unscaled) { m_unscaled = unscaled; }
  void SetOnComplete(std::function<void()> action) { m_onComplete = std::move(action); }
  void SetOnUpdate(std::function<void()> action) { m_onUpdate = std::move(action); }

  bool alive() const { return m_alive; }
  std::uint32_t generation() const { return m_generation; }
  bool started() const { return m_started; }
  bool unscaledTime() const { return m_unscaled; }
  // True when the string id is prefix followed by suffix.
  bool HasId(std::string_view prefix, std::string_view suffix) const;
  bool HasId(int id) const;
  bool HasTarget(const Object& target) const;
  // False once the target or the driven transform is destroyed (or being destroyed): such a
  // tween must never touch them again.
  bool CanRun() const;

  // Seconds of the tween's own time (delay included); negative steps count as zero.
  void AddTime(float seconds);
  bool DelayElapsed() const { return m_time >= m_delay; }
  // Reads the start value and fixes the motion. Runs the getter.
  void Begin();
  // Where the tween stands after the time added so far.
  Position Now() const;
  // Where a completed tween stands: the end of its last loop, or for endless loops the end of
  // the current one.
  Position End() const;
  // Writes the value at that position. Runs the setter.
  void Apply(const Position& position);
  // Runs the update action. It may replace itself or end the tween.
  void RunUpdateAction();

 private:
  enum class IdKind : std::uint8_t { None, String, Int };

  TweenProperty m_property;
  TweenMotion m_motion;
  std::function<void()> m_onComplete;
  std::function<void()> m_onUpdate;
  Ref<const Object> m_target;
  std::string m_stringId;
  double m_time = 0.0;
  float m_duration = 0.0f;
  float m_delay = 0.0f;
  float m_easeParameter = 0.0f;
  std::int64_t m_loopsApplied = 0;
  int m_loops = 1;
  std::uint32_t m_generation = 1;
  int m_intId = 0;
  Ease m_ease = kDefaultEase;
  LoopType m_loopType = LoopType::Restart;
  IdKind m_idKind = IdKind::None;
  bool m_hasTarget = false;
  bool m_relative = false;
  bool m_unscaled = false;
  bool m_started = false;
  bool m_alive = false;
};

}  // namespace engine
