#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/RunningTween.h"
#include "engine/tween/TweenMotion.h"
#include "engine/tween/TweenProperty.h"

namespace engine {

// The slot of one tween: what it drives (unless it drives a plain float, which its running
// record does alone), its ids, target and actions. Owned and recycled by TweenManager, which
// keeps the tween's clock, loops and ease in a RunningTween of its dense array and hands that
// record in where a call needs it. The manager calls the functions that run game code (Begin,
// Apply, RunUpdateAction) and checks the generation after each, since game code may end the
// tween; game code sets it up through a TweenHandle.
class Tween {
 public:
  // Ids up to this many characters are stored without a heap allocation.
  static constexpr std::size_t kIdCapacity = 31;

  Tween() { m_stringId.reserve(kIdCapacity); }

  // Makes this a fresh tween with every option at its default; the id's storage is kept.
  // runningIndex: where its running record is in the manager's array.
  void Reset(TweenProperty property, const TweenMotion& motion, std::uint32_t runningIndex);
  // Ends the tween: from now on it is not alive and old handles are stale. Returns its
  // completion action for the caller to run or drop.
  std::function<void()> Retire();
  // Drops the callables of an ended tween when its slot is recycled.
  void Release();

  // Both ignored once the tween has started.
  void SetDelay(float seconds, RunningTween& running);
  void SetRelative(bool relative, const RunningTween& running);
  // The string id is prefix followed by suffix (suffix may be empty).
  void SetId(std::string_view prefix, std::string_view suffix);
  void SetId(int id);
  void SetTarget(const Object& target);
  void SetOnComplete(std::function<void()> action) { m_onComplete = std::move(action); }
  void SetOnUpdate(std::function<void()> action) { m_onUpdate = std::move(action); }

  bool alive() const { return m_alive; }
  std::uint32_t generation() const { return m_generation; }
  std::uint32_t runningIndex() const { return m_runningIndex; }
  // The manager moves running records together when it recycles ended ones.
  void MoveRunningTo(std::uint32_t index) { m_runningIndex = index; }
  // True when the string id is prefix followed by suffix.
  bool HasId(std::string_view prefix, std::string_view suffix) const;
  bool HasId(int id) const;
  bool HasTarget(const Object& target) const;
  // False once the target or the driven transform is destroyed (or being destroyed): such a
  // tween must never touch them again.
  bool CanRun() const;

  // Reads the start value and fixes the motion. Runs the getter of a getter-setter tween.
  void Begin(RunningTween& running);
  // Moves on to that position and writes the value there. Runs the setter of a getter-setter
  // tween, as the last thing it does: the setter may start tweens and so move the record.
  void Apply(RunningTween& running, const RunningTween::Position& position);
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
  float m_delay = 0.0f;
  std::uint32_t m_generation = 1;
  std::uint32_t m_runningIndex = 0;
  int m_intId = 0;
  IdKind m_idKind = IdKind::None;
  bool m_hasTarget = false;
  bool m_relative = false;
  bool m_alive = false;
};

}  // namespace engine
