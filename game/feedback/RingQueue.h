#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace game {

// A first-in, first-out list on one ring of storage: taking from the front and adding at the
// back cost no heap allocation once the ring has grown to the longest the list has been (a
// std::deque frees and allocates blocks as it cycles).
template <class T>
class RingQueue {
 public:
  bool empty() const { return m_count == 0; }
  std::size_t size() const { return m_count; }
  // Element i counted from the front (0 is the one taken next); i < size().
  const T& operator[](std::size_t i) const { return m_ring[(m_head + i) % m_ring.size()]; }
  const T& front() const { return m_ring[m_head]; }

  // Allocates only when the ring is full.
  void push_back(T value) {
    if (m_count == m_ring.size()) Grow();
    m_ring[(m_head + m_count) % m_ring.size()] = std::move(value);
    ++m_count;
  }
  // The list must not be empty.
  void pop_front() {
    m_ring[m_head] = T();
    m_head = (m_head + 1) % m_ring.size();
    --m_count;
  }
  // Room for count elements without growing.
  void reserve(std::size_t count) {
    if (count > m_ring.size()) Relayout(count);
  }

 private:
  void Grow() { Relayout(m_ring.empty() ? 8 : m_ring.size() * 2); }
  void Relayout(std::size_t capacity) {
    std::vector<T> ring(capacity);
    for (std::size_t i = 0; i < m_count; ++i)
      ring[i] = std::move(m_ring[(m_head + i) % m_ring.size()]);
    m_ring = std::move(ring);
    m_head = 0;
  }

  std::vector<T> m_ring;
  std::size_t m_head = 0;
  std::size_t m_count = 0;
};

}  // namespace game
