#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// A map kept as one vector sorted by key. Unlike a node-based map it takes nothing from the
// heap per entry: with room made ahead, adding and clearing allocate nothing until it holds more
// than that. A pointer to a value lasts until the next Insert or Clear.
template <class Key, class Value>
class SortedMap {
 public:
  void Reserve(std::size_t count) { m_entries.reserve(count); }
  void Clear() { m_entries.clear(); }
  std::size_t size() const { return m_entries.size(); }

  // The key's value, or nullptr.
  Value* Find(const Key& key) {
    const auto at = LowerBound(key);
    return at != m_entries.end() && at->first == key ? &at->second : nullptr;
  }
  // Sets the key's value, adding the key when it is not there yet.
  Value& Insert(const Key& key, const Value& value) {
    const auto at = LowerBound(key);
    if (at != m_entries.end() && at->first == key) return at->second = value;
    return m_entries.insert(at, {key, value})->second;
  }

 private:
  using Entry = std::pair<Key, Value>;

  typename std::vector<Entry>::iterator LowerBound(const Key& key) {
    return std::lower_bound(m_entries.begin(), m_entries.end(), key,
                            [](const Entry& entry, const Key& k) { return entry.first < k; });
  }

  std::vector<Entry> m_entries;
};

}  // namespace engine
