#include "engine/core/Log.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace engine {
namespace {

// A line often quotes what a file said; its NUL and control bytes must neither cut the line
// short nor reach the terminal as they are.
TEST(Log, PrintsControlBytesOfALineAsEscapes) {
  ::testing::internal::CaptureStderr();
  const char line[] = "unknown kind \"Gate\0\x1b[2J\"";
  Log::Warning(std::string_view(line, sizeof(line) - 1));
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed, "[warning] unknown kind \"Gate\\x00\\x1b[2J\"\n");
}

}  // namespace
}  // namespace engine
