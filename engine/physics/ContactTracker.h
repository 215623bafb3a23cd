#pragma once

#include <algorithm>
#include <vector>

#include "engine/physics/ContactPair.h"

namespace engine {

// Turns the pairs found in each step into the step's exits, enters and stays, in pair-key
// order, by comparing them with the contacts of the step before. A pair met only during the
// move (a fast body passing through) is a contact for one step if it was not one already.
class ContactTracker {
 public:
  // Forgets, without an exit, the contacts for which intact(pair) is false (a volume that was
  // switched off, deactivated or destroyed since).
  template <class Intact>
  void DropBroken(const Intact& intact) {
    std::erase_if(m_contacts, [&](const ContactPair& pair) { return !intact(pair); });
  }
  // Compares the pairs found in this step (any order; sorted here) with the current contacts,
  // which they then replace.
  void Update(std::vector<ContactPair>& found);
  // Room for as many contacts, enters, stays and exits in one step.
  void Reserve(std::size_t pairs);

  const std::vector<ContactPair>& exits() const { return m_exits; }
  const std::vector<ContactPair>& enters() const { return m_enters; }
  const std::vector<ContactPair>& stays() const { return m_stays; }

 private:
  void Begin(const ContactPair& pair);
  void Continue(const ContactPair& before, const ContactPair& now);

  std::vector<ContactPair> m_contacts;
  std::vector<ContactPair> m_next;
  std::vector<ContactPair> m_exits;
  std::vector<ContactPair> m_enters;
  std::vector<ContactPair> m_stays;
};

}  // namespace engine
