#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of actions run when a control fires (a click, a changed value). Listeners may add or
// remove listeners while the event runs: the list changes safely and nothing runs twice.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Adds an action run after those already added. Allocates once per listener, never per call.
  void AddListener(Listener listener) {
    m_listeners.push_back(std::make_unique<Listener>(std::move(listener)));
  }
  // Drops every listener. From inside Invoke, the listeners still due in that call are skipped;
  // listeners added afterwards stay.
  void RemoveAllListeners() {
    if (m_depth == 0) {
      m_listeners.clear();
      return;
    }
    m_removedCount = m_listeners.size();
  }
  // Runs the listeners in the order they were added; those added during the call wait for the
  // next one.
  void Invoke(Args... args) {
    const std::size_t due = m_listeners.size();
    ++m_depth;
    for (std::size_t i = 0; i < due && m_removedCount == 0; ++i) {
      // The listener lives on the heap, so a push_back during the call cannot move it.
      Listener* listener = m_listeners[i].get();
      (*listener)(args...);
    }
    if (--m_depth == 0 && m_removedCount > 0) {
      m_listeners.erase(m_listeners.begin(),
                        m_listeners.begin() + static_cast<std::ptrdiff_t>(m_removedCount));
      m_removedCount = 0;
    }
  }
  int listenerCount() const { return static_cast<int>(m_listeners.size() - m_removedCount); }

 private:
  std::vector<std::unique_ptr<Listener>> m_listeners;
  std::size_t m_removedCount = 0;  // leading listeners dropped while the event was running
  int m_depth = 0;
};

}  // namespace engine
