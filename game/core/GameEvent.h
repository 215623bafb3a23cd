#pragma once

#include <vector>

namespace game {

// A game-wide parameterless event: behaviours add a method of theirs when enabled and remove
// it when disabled; raising it calls every handler in the order they were added.
//   EventManager::OnGameStart.Add<&HairBehaviour::StartShooting>(*this);
// Handlers may add and remove handlers (themselves included) while the event is raised: a
// handler removed then is not called afterwards, one added then is called from the next
// Invoke on. Invoke allocates nothing; Add may grow the list. Main thread only.
class GameEvent {
 public:
  // Adds target.Method as a handler; adding the same pair twice calls it twice.
  template <auto Method, class T>
  void Add(T& target) {
    m_handlers.push_back({&target, &Call<Method, T>});
  }
  // Removes the last added handler target.Method; nothing when there is none.
  template <auto Method, class T>
  void Remove(T& target) {
    RemoveHandler({&target, &Call<Method, T>});
  }
  // Calls the handlers; nothing when there are none.
  void Invoke();
  // Handlers added and not removed.
  int handlerCount() const;

 private:
  struct Handler {
    void* target;
    void (*call)(void* target);  // null once removed during an Invoke
    bool operator==(const Handler&) const = default;
  };

  template <auto Method, class T>
  static void Call(void* target) {
    (static_cast<T*>(target)->*Method)();
  }
  void RemoveHandler(const Handler& handler);

  std::vector<Handler> m_handlers;
  int m_invokeDepth = 0;
  bool m_removedDuringInvoke = false;
};

}  // namespace game
