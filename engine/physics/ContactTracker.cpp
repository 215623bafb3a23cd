/*
 * Merges two key-sorted lists, last step's contacts and this step's pairs, in one pass that yields
 * exits, enters and stays.
 */
#include "engine/physics/ContactTracker.h"

namespace engine {

void ContactTracker::Update(std::vector<ContactPair>& found) {
  std::sort(found.begin(), found.end(),
            [](const ContactPair& a, const ContactPair& b) { return a.key < b.key; });
  m_next.clear();
  m_exits.clear();
  m_enters.clear();
  m_stays.clear();
  std::size_t before = 0;
  std::size_t now = 0;
  // With old keys 3, 5 and found keys 5, 8: 3 exits, 5 stays if still touching, 8 enters.
  while (before < m_contacts.size() || now < found.size()) {
    if (now == found.size() ||
        (before < m_contacts.size() && m_contacts[before].key < found[now].key)) {
      m_exits.push_back(m_contacts[before++]);
    } else if (before == m_contacts.size() || found[now].key < m_contacts[before].key) {
      Begin(found[now++]);
    } else {
      Continue(m_contacts[before++], found[now++]);
    }
  }
  // m_next was filled in key order, so the next merge finds its old side sorted; swapping keeps
  // both buffers' capacity.
  m_contacts.swap(m_next);
}

void ContactTracker::Reserve(std::size_t pairs) {
  for (std::vector<ContactPair>* list : {&m_contacts, &m_next, &m_exits, &m_enters, &m_stays}) {
    list->reserve(pairs);
  }
}

void ContactTracker::Begin(const ContactPair& pair) {
  m_enters.push_back(pair);
  m_next.push_back(pair);
}

// Passing through no longer counts once the pair is in contact: only the end pose does.
void ContactTracker::Continue(const ContactPair& before, const ContactPair& now) {
  if (!now.touching) {
    // Left out of m_next, the pair enters afresh if found again.
    m_exits.push_back(before);
    return;
  }
  m_stays.push_back(now);
  m_next.push_back(now);
}

}  // namespace engine
