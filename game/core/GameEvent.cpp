#include "game/core/GameEvent.h"

#include <algorithm>

namespace game {

void GameEvent::Invoke() {
  ++m_invokeDepth;
  // Indexes, not iterators: handlers added now may grow the list, and are not called now.
  const std::size_t count = m_handlers.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Handler handler = m_handlers[i];
    if (handler.call != nullptr) handler.call(handler.target);
  }
  if (--m_invokeDepth > 0 || !m_removedDuringInvoke) return;
  m_removedDuringInvoke = false;
  std::erase_if(m_handlers, [](const Handler& handler) { return handler.call == nullptr; });
}

int GameEvent::handlerCount() const {
  return static_cast<int>(
      std::count_if(m_handlers.begin(), m_handlers.end(),
                    [](const Handler& handler) { return handler.call != nullptr; }));
}

void GameEvent::RemoveHandler(const Handler& handler) {
  const auto found = std::find(m_handlers.rbegin(), m_handlers.rend(), handler);
  if (found == m_handlers.rend()) return;
  if (m_invokeDepth == 0) {
    m_handlers.erase(std::next(found).base());
    return;
  }
  // The running Invoke walks the list by index: leave a hole and close it when it is done.
  found->call = nullptr;
  m_removedDuringInvoke = true;
}

}  // namespace game
