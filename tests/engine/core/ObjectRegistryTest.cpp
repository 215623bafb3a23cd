#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ObjectRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "tests/support/AllocationCounter.h"

namespace engine {
namespace {

// More objects than any other test keeps alive, so the slots grow past every earlier mark.
constexpr int kMany = 20000;

TEST(ObjectRegistry, FreeingMoreObjectsThanEverBeforeAllocatesNothing) {
  std::vector<std::unique_ptr<Transform>> objects;
  objects.reserve(kMany);
  for (int i = 0; i < kMany; ++i) objects.push_back(std::make_unique<Transform>());
  const Ref<Transform> last(*objects.back());
  const std::size_t live = ObjectRegistry::liveCount();

  const std::uint64_t before = AllocationCounter::count();
  objects.clear();
  EXPECT_EQ(AllocationCounter::count() - before, 0u);
  EXPECT_FALSE(last);
  EXPECT_EQ(ObjectRegistry::liveCount(), live - kMany);
}

}  // namespace
}  // namespace engine
