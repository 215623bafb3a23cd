/*
 * Checks GameEvent's handler list: calling order, removal, and changes made while the event is
 * being raised. Listeners append their names to one journal owned by the fixture, so the order of
 * calls can be compared as a list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// A subscriber that writes its name into a shared journal and can change the event's handlers
// from inside its handler.
struct Listener {
  std::vector<std::string>* journal;
  std::string name;
  GameEvent* event = nullptr;
  Listener* removeWhenHeard = nullptr;
  Listener* addWhenHeard = nullptr;

  // Writes the name before touching the list, so a listener that removes itself is still recorded.
  // Both requests are cleared afterwards and act on one raise only.
  void Heard() {
    journal->push_back(name);
    if (removeWhenHeard != nullptr) event->Remove<&Listener::Heard>(*removeWhenHeard);
    if (addWhenHeard != nullptr) event->Add<&Listener::Heard>(*addWhenHeard);
    removeWhenHeard = nullptr;
    addWhenHeard = nullptr;
  }
};

class GameEvents : public ::testing::Test {
 protected:
  Listener Make(std::string name) { return {&journal, std::move(name), &event}; }

  std::vector<std::string> journal;
  GameEvent event;
};

TEST_F(GameEvents, CallsHandlersInOrderUntilRemoved) {
  Listener a = Make("a");
  Listener b = Make("b");
  event.Add<&Listener::Heard>(a);
  event.Add<&Listener::Heard>(b);
  event.Invoke();
  event.Remove<&Listener::Heard>(a);
  event.Invoke();
  EXPECT_THAT(journal, ElementsAre("a", "b", "b"));
  EXPECT_EQ(event.handlerCount(), 1);
}

// In the first raise, a removes b before its turn, so b is skipped; c is still called and swaps
// itself for late, which has to wait for the next raise. That one then calls a and late.
TEST_F(GameEvents, HandlersMayChangeTheListWhileRaised) {
  Listener a = Make("a");
  Listener b = Make("b");
  Listener c = Make("c");
  Listener late = Make("late");
  a.removeWhenHeard = &b;
  c.removeWhenHeard = &c;
  c.addWhenHeard = &late;
  event.Add<&Listener::Heard>(a);
  event.Add<&Listener::Heard>(b);
  event.Add<&Listener::Heard>(c);

  event.Invoke();
  EXPECT_THAT(journal, ElementsAre("a", "c"));
  event.Invoke();
  EXPECT_THAT(journal, ElementsAre("a", "c", "a", "late"));
  EXPECT_EQ(event.handlerCount(), 2);
}

TEST_F(GameEvents, RaisingWithoutSubscribersDoesNothing) {
  EventManager::OnPlayerEnd.Invoke();
  EXPECT_EQ(EventManager::OnPlayerEnd.handlerCount(), 0);
  // Removing a handler that was never added must be harmless.
  Listener a = Make("a");
  event.Remove<&Listener::Heard>(a);
  event.Invoke();
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace game
