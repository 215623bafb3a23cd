/*
 * Checks how the resident memory size is read from Linux status text, first on fixed strings and
 * then on the running process, where holding a large block must raise the figure.
 */
#include "engine/platform/ProcessMemory.h"

#include <optional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ProcessMemory, ResidentBytesAreReadFromTheStatusLine) {
  const struct {
    std::string_view status;
    std::optional<std::uint64_t> bytes;
  } cases[] = {
      {"Name:\tsnakelocks\nVmPeak:\t  90000 kB\nVmRSS:\t   61234 kB\nThreads:\t4\n",
       61234ull * 1024},
      {"VmRSS: 1 kB", 1024},
      {"VmRSS:\t0 kB\n", 0},
      // Another line that ends in the same letters is not the one.
      {"XVmRSS:\t5 kB\n", std::nullopt},
      {"Name:\tsnakelocks\n", std::nullopt},
      {"", std::nullopt},
      {"VmRSS:\t\n", std::nullopt},
      {"VmRSS:\tmany kB\n", std::nullopt},
      {"VmRSS:\t-5 kB\n", std::nullopt},
      {"VmRSS:\t61234 MB\n", std::nullopt},
      {"VmRSS:\t61234\n", std::nullopt},
      // A count whose bytes would not fit is no count.
      {"VmRSS:\t18446744073709551615 kB\n", std::nullopt},
      {"VmRSS:\t99999999999999999999999 kB\n", std::nullopt},
  };
  // The count is in units of 1024 bytes, so 61234 kB gives 62703616. Zero is a valid answer and
  // differs from no answer. 18446744073709551615 still fits 64 bits by itself and fails only when
  // multiplied by 1024; the longer number does not fit at all.
  for (const auto& example : cases) {
    EXPECT_EQ(ProcessMemory::ResidentBytesIn(example.status), example.bytes) << example.status;
  }
}

TEST(ProcessMemory, ResidentBytesRiseWithMemoryInUse) {
  const std::optional<std::uint64_t> before = ProcessMemory::ResidentBytes();
  if (!before) GTEST_SKIP() << "this system has no /proc/self/status";
  constexpr std::size_t kHeld = 64u << 20u;
  // Filling with 1 writes to every page; memory merely reserved would not count as resident.
  std::vector<char> held(kHeld, 1);
  const std::optional<std::uint64_t> after = ProcessMemory::ResidentBytes();
  ASSERT_TRUE(after);
  // Half is enough, because the system may take back other pages of the process between the two
  // readings.
  EXPECT_GE(*after, *before + kHeld / 2) << "64 MB written are resident";
  // Reading the block after the measurement keeps it in use until then.
  EXPECT_EQ(held[kHeld - 1], 1);
}

}  // namespace
}  // namespace engine
