#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/tween/RunningTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenMotion.h"
#include "engine/tween/TweenProperty.h"
#include "engine/tween/TweenSelector.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// Runs every tween of the game: owned by the application, advanced once a frame after Update
// (step 4 of the frame), reached by game code through the Tweens facade.
//
// Order: tweens advance in the order they were started, and their update and completion
// actions run in that order, during Advance. Actions may start, kill, complete or finish any
// tween, their own included. A tween started during an advance (by an action) waits for the
// next one; so a zero-length tween completes in the next advance, never in the one that
// started it, and a zero-length timer that restarts itself runs once per frame.
//
// Targets: a tween whose target (or driven transform) is destroyed, or being destroyed, counts
// as ended: it is dropped silently when next met and never calls into the dead object.
//
// Memory: ended tweens go back to a free list at the end of each Advance and are reused, so
// once the pool has grown to the game's peak, starting and ending tweens allocates nothing
// (callables with captures of up to two pointers included).
//
// Speed: each tween's clock, loops and ease sit in a 40-byte record of one dense array in start
// order; a running tween of a plain float (To(float&, ...)) is advanced, looped and written
// from that record alone, without touching its slot or calling through a type-erased callable.
class TweenManager {
 public:
  TweenManager();
  // If this is the manager Tweens reaches, Tweens reaches none from now on.
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Moves every tween on by one frame: scaled tweens by scaledSeconds, the unscaled ones by
  // unscaledSeconds (negative steps count as zero). Writes values and runs update and
  // completion actions. Must not be called from inside a tween action (logged and ignored).
  void Advance(float scaledSeconds, float unscaledSeconds);

  // A tween of any value behind a getter and a setter, to end over duration seconds. The value
  // kind (float, int, glm::vec2/3/4, glm::quat) is the getter's result. The start is read when
  // the tween starts. Layers above build their shortcuts on this and add SetTarget(component),
  // so that calls by target find the tween and it stops once the component is destroyed.
  template <class Getter, class Setter, TweenValue T = std::decay_t<std::invoke_result_t<Getter&>>>
  TweenHandle To(Getter getter, Setter setter, std::type_identity_t<T> end, float duration) {
    TweenProperty property = TweenProperty::Of<T>(std::move(getter), std::move(setter));
    const TweenMotion motion = TweenMotion::To(PackTweenValue(end), property.kind());
    return Start(std::move(property), motion, duration);
  }
  // A tween of a plain float, written in place: the fastest kind. The float is not owned: it
  // must outlive the tween, or belong to a target set with SetTarget (the tween stops once the
  // target is destroyed) or be killed before it goes.
  TweenHandle To(float& value, float end, float duration);
  // A tween of a prepared property and motion over duration seconds (negative counts as 0):
  // the building block of every shortcut.
  TweenHandle Start(TweenProperty property, const TweenMotion& motion, float duration);

  // Ends the selected tweens where they are, running no action. Returns how many.
  int Kill(const TweenSelector& selector);
  // Brings the selected tweens to their end value at once (endless loops: the end of the
  // current loop), then runs their update and completion actions, in start order. A tween
  // still in its delay reads its start value first. Tweens that those actions start are left
  // running. Returns how many were selected.
  int Complete(const TweenSelector& selector);
  // Like Complete, but runs no action: the values jump to their ends and that is all.
  int Finish(const TweenSelector& selector);
  // Ends every tween, running no action.
  void KillAll();
  // Tweens selected that have not ended, those waiting in their delay included.
  int Count(const TweenSelector& selector) const;
  bool IsTweening(const TweenSelector& selector) const { return Count(selector) > 0; }
  // Every tween that has not ended.
  int activeCount() const;

  // Restarts the manager's own generator, from which every shake draws its path; the game's
  // shared generator is left alone, so shakes never shift its sequence.
  void SetSeed(std::uint32_t seed) { m_seedState = seed; }
  // The next number of that generator (used when a shake starts).
  std::uint32_t DrawSeed();

 private:
  friend class TweenHandle;
  static constexpr std::uint32_t kChunkSize = 256;

  // The live tween in that slot with that generation, or nullptr.
  Tween* Find(std::uint32_t slot, std::uint32_t generation);
  Tween& At(std::uint32_t slot) { return m_chunks[slot / kChunkSize][slot % kChunkSize]; }
  const Tween& At(std::uint32_t slot) const {
    return m_chunks[slot / kChunkSize][slot % kChunkSize];
  }
  // The running record of a live tween. Only valid until game code runs: a tween that game
  // code starts may move the whole array.
  RunningTween& RunningOf(const Tween& tween) { return m_running[tween.runningIndex()]; }
  std::uint32_t TakeSlot();
  void AddChunk();
  // Everything but a direct write: starting, loops, ending, actions, other kinds of value.
  void Step(std::size_t index);
  // Each returns false when game code it ran ended the tween.
  bool Begin(Tween& tween);
  bool Drive(Tween& tween, const RunningTween::Position& position, bool runUpdate);
  void Conclude(Tween& tween, bool runActions);
  int ConcludeSelected(const TweenSelector& selector, bool runActions);
  void End(Tween& tween, bool runCompletion);
  // Gives the slots of ended tweens back to the free list and closes the gaps they leave in
  // the running records; only between advances.
  void Recycle();

  // Chunks keep every tween at a fixed address while actions start new ones.
  std::vector<std::unique_ptr<Tween[]>> m_chunks;
  std::uint32_t m_slotCount = 0;
  // In start order, side by side: the running records and their slots; ended ones until
  // Recycle.
  std::vector<RunningTween> m_running;
  std::vector<std::uint32_t> m_slots;
  std::vector<std::uint32_t> m_free;
  std::uint32_t m_endedSinceRecycle = 0;
  std::uint32_t m_seedState = 0x2545f491u;
  bool m_advancing = false;
};

}  // namespace engine
