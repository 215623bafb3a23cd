/*
 * Checks a map kept by key: look-up after unordered inserts, replacement on a repeated key, null
 * for a missing key, and reuse of reserved room after clearing.
 */
#include "engine/core/SortedMap.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/AllocationCounter.h"

namespace engine {
namespace {

TEST(SortedMap, FindsWhatWasInsertedInAnyOrderAndReplacesAValueOfTheSameKey) {
  SortedMap<int, char> map;
  // Key 10 comes twice, so four inserts leave three entries and 'z' takes the place of 'a'.
  for (const auto& [key, value] : {std::pair{30, 'c'}, {10, 'a'}, {20, 'b'}, {10, 'z'}}) {
    map.Insert(key, value);
  }
  EXPECT_EQ(map.size(), 3u);
  for (const auto& [key, value] : {std::pair{10, 'z'}, {20, 'b'}, {30, 'c'}}) {
    ASSERT_NE(map.Find(key), nullptr) << key;
    EXPECT_EQ(*map.Find(key), value) << key;
  }
  EXPECT_EQ(map.Find(15), nullptr);
  EXPECT_EQ(map.Find(40), nullptr);
  map.Clear();
  EXPECT_EQ(map.Find(10), nullptr);
}

TEST(SortedMap, FillingItsRoomAgainAfterAClearAllocatesNothing) {
  SortedMap<std::uint64_t, float> map;
  map.Reserve(64);
  const std::uint64_t before = AllocationCounter::count();
  for (int round = 0; round < 3; ++round) {
    // Keys arrive in falling order, so each new one belongs before those already held.
    for (std::uint64_t key = 64; key > 0; --key) map.Insert(key * 7919u, 1.0f);
    map.Clear();
  }
  EXPECT_EQ(AllocationCounter::count() - before, 0u);
}

}  // namespace
}  // namespace engine
