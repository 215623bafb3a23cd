/*
 * Turns changes of the enabled flag and of the object's activity into Awake, OnEnable and
 * OnDisable calls. SetEnabled and the game object both end in RefreshActivation, which compares
 * the wanted state with the last one announced; Start is only queued there and runs later through
 * RunStart.
 */
#include "engine/core/Behaviour.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  RefreshActivation();
}

void Behaviour::RunAfter(float seconds, std::function<void()> action) {
  gameObject().scene().ScheduleAction(*this, seconds, std::move(action));
}

void Behaviour::RefreshActivation() {
  if (m_inConstruction) return;
  const bool objectActive = gameObject().activeInHierarchy() && !m_tornDown;
  if (!m_awoken) {
    if (!objectActive || destroyRequested()) return;
    // Set before the hook, so a state change made inside Awake cannot run Awake again.
    m_awoken = true;
    Awake();
  }
  // Awake or a hook further up may already have changed the state: read it afresh.
  const bool activeAndEnabled = m_enabled && gameObject().activeInHierarchy() && !m_tornDown;
  if (activeAndEnabled == m_activeAndEnabled) return;
  m_activeAndEnabled = activeAndEnabled;
  if (activeAndEnabled) {
    if (!m_started) gameObject().scene().QueueStart(*this);
    OnEnable();
  } else {
    ++m_disableCount;
    OnDisable();
  }
}

void Behaviour::RunStart() {
  m_startQueued = false;
  // Checked again because the behaviour may have been disabled or destroyed since it was queued.
  if (m_started || !m_activeAndEnabled || destroyRequested()) return;
  m_started = true;
  Start();
}

}  // namespace engine
