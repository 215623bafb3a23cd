#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/apps/snakelocks/ProgramRun.h"
#include "tests/support/TempDirectory.h"

namespace {

using snakelocks::testing::Outcome;
using snakelocks::testing::RunProgram;

std::string FileBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A map's picture is the same in every run, although the level draws at random which walls wear
// armour and which side an obstacle takes, so a regenerated map changes only with its level.
TEST(SnakelocksMap, ThePictureIsTheSameEveryRun) {
  std::string pictures[2];
  for (std::string& picture : pictures) {
    engine::testing::TempDirectory data;
    const std::string png = (data.path() / "map.png").string();
    const Outcome outcome = RunProgram(
        "ASAN_OPTIONS=detect_leaks=0 timeout 60 xvfb-run -a -s '-screen 0 1280x1200x24' " +
        std::string(SNAKELOCKS_PROGRAM) + " --map 4 --fixed-dt 0.0166667 --screenshot " + png +
        " --data-dir " + data.path().string());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    picture = FileBytes(png);
    ASSERT_FALSE(picture.empty());
  }
  EXPECT_TRUE(pictures[0] == pictures[1]) << "the two maps differ";
}

}  // namespace
