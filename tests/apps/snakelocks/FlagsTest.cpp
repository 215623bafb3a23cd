#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/support/TempDirectory.h"

namespace {

struct Outcome {
  int exitCode = -1;
  std::string output;  // stdout and stderr together, in order
};

Outcome RunProgram(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[4096];
  while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr) outcome.output += buffer;
  const int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

struct FlagCase {
  const char* flags;
  bool succeeds;
  const char* firstLine;  // a part of it
};

// Each run is one headless frame, or a refusal before the game loads.
const FlagCase kCases[] = {
    {"--frames 0", false, "--frames: 0 is out of range (1 or more)"},
    {"--frames many", false, "--frames: many is not a number"},
    {"--seconds nan", false, "--seconds: nan is not a finite number"},
    {"--fixed-dt nan --frames 1", false, "--fixed-dt: nan is not a finite number"},
    {"--at inf --frames 1", false, "--at: inf is not a finite number"},
    {"--level 0", false, "--level: 0 is out of range (1 or more)"},
    {"--screenshot shot.png", false,
     "--screenshot: needs a window to draw; it cannot be used with --headless"},
    {"--bogus", false, "The following argument was not expected: --bogus"},
    // A fraction of a frame still plays one frame instead of the default 600.
    {"--seconds 0.001", true, "snakelocks: 1 frames"},
    {"--fixed-dt 0.5 --seconds 0.2", true, "snakelocks: 1 frames"},
    {"--level 99 --frames 1", true, "snakelocks: --level 99 is past the "},
};

TEST(SnakelocksFlags, RefuseBadValuesReadablyAndSayWhatTheyPlay) {
  engine::testing::TempDirectory data;
  for (const FlagCase& test : kCases) {
    const Outcome outcome = RunProgram(std::string(SNAKELOCKS_PROGRAM) + " --headless --data-dir " +
                                       data.path().string() + " " + test.flags);
    EXPECT_EQ(outcome.exitCode == 0, test.succeeds) << test.flags << "\n" << outcome.output;
    EXPECT_NE(FirstLine(outcome.output).find(test.firstLine), std::string::npos)
        << test.flags << "\n"
        << outcome.output;
  }
}

TEST(SnakelocksFlags, HelpStatesTheDefaultsAndTheSavedLevel) {
  const Outcome outcome = RunProgram(std::string(SNAKELOCKS_PROGRAM) + " --help");
  EXPECT_EQ(outcome.exitCode, 0);
  for (const char* text : {"stops after 600 frames", "default: the real clock",
                           "it becomes the saved level", "0.0001 to 1"}) {
    EXPECT_NE(outcome.output.find(text), std::string::npos) << text << "\n" << outcome.output;
  }
  EXPECT_EQ(outcome.output.find("179769"), std::string::npos) << outcome.output;
}

// Without a display the program must stop at once with one line, not spin an invisible window.
TEST(SnakelocksFlags, WithoutADisplayAWindowedRunSaysSoInOneLine) {
  engine::testing::TempDirectory data;
  const Outcome outcome = RunProgram(
      "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER timeout 20 " +
      std::string(SNAKELOCKS_PROGRAM) + " --data-dir " + data.path().string());
  EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
  EXPECT_EQ(outcome.output,
            "snakelocks: no display to open a window on (is DISPLAY set?); run with --headless "
            "for the simulation alone\n");
}

}  // namespace
