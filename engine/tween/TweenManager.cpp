/*
 * Owns the tweens and drives them. Start puts a Tween in a pooled slot and appends its clock to
 * m_running and its slot number to m_slots, so index i in both means the same tween. Advance moves
 * each clock on; a record that plays alone is handled there, while the others go through Step,
 * which begins, drives and ends them. Kill, Complete and Finish end tweens through the same End.
 * Ended tweens stay in both lists, marked not alive, until Recycle runs after the loop in Advance,
 * so indices hold while that loop runs actions.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
  if (Tweens::s_current == this) Tweens::s_current = nullptr;
}

void TweenManager::Advance(float scaledSeconds, float unscaledSeconds) {
  // A nested call would recycle at its end and shift the records under the outer loop.
  if (m_advancing) {
    Log::Error("TweenManager.Advance: called from inside a tween action; ignored");
    return;
  }
  m_advancing = true;
  const float scaled = std::max(0.0f, scaledSeconds);
  const float unscaled = std::max(0.0f, unscaledSeconds);
  // Only the tweens that exist now: those the actions start are appended and wait.
  const std::size_t count = m_running.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Fetched anew each round, since an action of an earlier tween may have moved the array.
    RunningTween& running = m_running[i];
    if (!running.Has(RunningTween::kAlive)) continue;
    running.elapsed += running.Has(RunningTween::kUnscaled) ? unscaled : scaled;
    if (!running.PlaysAlone()) {
      Step(i);
    } else if (running.PlayAlone()) {
      End(At(m_slots[i]), true);
    }
  }
  m_advancing = false;
  Recycle();
}

TweenHandle TweenManager::To(float& value, float end, float duration) {
  const TweenHandle handle = Start(TweenProperty(), TweenMotion(), duration);
  RunningTween& running = m_running.back();
  running.value = &value;
  running.to = end;
  running.Set(RunningTween::kDirect, true);
  return handle;
}

TweenHandle TweenManager::Start(TweenProperty property, const TweenMotion& motion, float duration) {
  const std::uint32_t slot = TakeSlot();
  Tween& tween = At(slot);
  // The index is the size before the append: with 40 records the new one goes to index 40.
  tween.Reset(std::move(property), motion, static_cast<std::uint32_t>(m_running.size()));
  RunningTween& running = m_running.emplace_back();
  running.duration = std::max(0.0f, duration);
  running.easeParameter = EaseDefaultParameter(kDefaultEase);
  running.flags = RunningTween::kAlive;
  m_slots.push_back(slot);
  return TweenHandle(this, slot, tween.generation());
}

int TweenManager::Kill(const TweenSelector& selector) {
  int killed = 0;
  // Indexed: dropping an action destroys its captures, which may start tweens.
  for (std::size_t i = 0; i < m_slots.size(); ++i) {
    Tween& tween = At(m_slots[i]);
    if (!tween.alive() || !selector.Matches(tween)) continue;
    // A tween whose target is gone counts as ended already.
    if (tween.CanRun()) ++killed;
    End(tween, false);
  }
  return killed;
}

int TweenManager::Complete(const TweenSelector& selector) {
  return ConcludeSelected(selector, true);
}

int TweenManager::Finish(const TweenSelector& selector) {
  return ConcludeSelected(selector, false);
}

void TweenManager::KillAll() {
  for (std::size_t i = 0; i < m_slots.size(); ++i) {
    Tween& tween = At(m_slots[i]);
    if (tween.alive()) End(tween, false);
  }
}

int TweenManager::Count(const TweenSelector& selector) const {
  // Ended tweens are still listed in m_slots until Recycle, hence the alive test.
  return static_cast<int>(std::ranges::count_if(m_slots, [&](std::uint32_t slot) {
    const Tween& tween = At(slot);
    return tween.alive() && tween.CanRun() && selector.Matches(tween);
  }));
}

int TweenManager::activeCount() const {
  return static_cast<int>(std::ranges::count_if(m_slots, [&](std::uint32_t slot) {
    const Tween& tween = At(slot);
    return tween.alive() && tween.CanRun();
  }));
}

std::uint32_t TweenManager::DrawSeed() {
  // Wraps at 32 bits; after SetSeed(0) the first number drawn is 1013904223.
  m_seedState = m_seedState * 1664525u + 1013904223u;
  return m_seedState;
}

Tween* TweenManager::Find(std::uint32_t slot, std::uint32_t generation) {
  if (slot >= m_slotCount) return nullptr;
  Tween& tween = At(slot);
  // Retire raises the generation, so a handle of generation 1 still fails when the slot has been
  // reused as generation 2.
  return tween.alive() && tween.generation() == generation ? &tween : nullptr;
}

std::uint32_t TweenManager::TakeSlot() {
  if (!m_free.empty()) {
    const std::uint32_t slot = m_free.back();
    m_free.pop_back();
    return slot;
  }
  if (m_slotCount % kChunkSize == 0) AddChunk();
  return m_slotCount++;
}

// Every slot may be running or free at once: the lists get their room with the slots, so
// starting and recycling tweens never grows them.
void TweenManager::AddChunk() {
  m_chunks.push_back(std::make_unique<Tween[]>(kChunkSize));
  const std::size_t slots = m_chunks.size() * kChunkSize;
  // Growing here moves the records, so a reference into m_running does not survive a start that
  // needs a new chunk.
  m_running.reserve(slots);
  m_slots.reserve(slots);
  m_free.reserve(slots);
}

void TweenManager::Step(std::size_t index) {
  Tween& tween = At(m_slots[index]);
  if (!tween.CanRun()) {
    End(tween, false);
    return;
  }
  if (!m_running[index].Has(RunningTween::kStarted)) {
    if (m_running[index].elapsed < 0.0 || !Begin(tween)) return;
  }
  // Indexed again rather than kept by reference, as the getter run by Begin may have started
  // tweens.
  const RunningTween::Position position = m_running[index].Now();
  if (Drive(tween, position, true) && position.finished) End(tween, true);
}

bool TweenManager::Begin(Tween& tween) {
  const std::uint32_t generation = tween.generation();
  tween.Begin(RunningOf(tween));
  return tween.generation() == generation;
}

bool TweenManager::Drive(Tween& tween, const RunningTween::Position& position, bool runUpdate) {
  const std::uint32_t generation = tween.generation();
  tween.Apply(RunningOf(tween), position);
  if (runUpdate && tween.generation() == generation) tween.RunUpdateAction();
  return tween.generation() == generation;
}

void TweenManager::Conclude(Tween& tween, bool runActions) {
  if (!RunningOf(tween).Has(RunningTween::kStarted) && !Begin(tween)) return;
  if (Drive(tween, RunningOf(tween).End(), runActions)) End(tween, runActions);
}

int TweenManager::ConcludeSelected(const TweenSelector& selector, bool runActions) {
  int selected = 0;
  // Only the tweens that exist now; the list may grow while actions run.
  const std::size_t count = m_slots.size();
  // The fixed count also keeps a completion action that starts a tween with the same id from
  // prolonging this loop for ever.
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = At(m_slots[i]);
    if (!tween.alive() || !selector.Matches(tween)) continue;
    // Never call into a destroyed target, not even to complete it.
    if (!tween.CanRun()) {
      End(tween, false);
      continue;
    }
    Conclude(tween, runActions);
    ++selected;
  }
  return selected;
}

void TweenManager::End(Tween& tween, bool runCompletion) {
  // Marked and retired before the action runs, so a Kill or Complete from inside it does not
  // select this tween again.
  RunningOf(tween).Set(RunningTween::kAlive, false);
  std::function<void()> completion = tween.Retire();
  ++m_endedSinceRecycle;
  if (runCompletion && completion) completion();
}

void TweenManager::Recycle() {
  if (m_endedSinceRecycle == 0) return;
  // Cleared before the loop, so that tweens ended by a destructor during it are counted for the
  // next call.
  m_endedSinceRecycle = 0;
  std::size_t kept = 0;
  // Indexed, with the size read each time: releasing an action destroys its captures, which
  // may start tweens; those are appended and kept like the rest.
  for (std::size_t i = 0; i < m_slots.size(); ++i) {
    const std::uint32_t slot = m_slots[i];
    Tween& tween = At(slot);
    if (!tween.alive()) {
      // Released before the slot is offered again: a destructor that starts a tween must not be
      // given this very slot.
      tween.Release();
      m_free.push_back(slot);
      continue;
    }
    // Closes gaps in order: if slots 5, 7 and 9 are listed and 7 has ended, 9 moves from index 2
    // to index 1.
    m_running[kept] = m_running[i];
    m_slots[kept] = slot;
    tween.MoveRunningTo(static_cast<std::uint32_t>(kept));
    ++kept;
  }
  m_running.resize(kept);
  m_slots.resize(kept);
}

}  // namespace engine
