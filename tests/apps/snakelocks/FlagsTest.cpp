#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

#include "tests/apps/snakelocks/ProgramRun.h"
#include "tests/support/TempDirectory.h"

namespace {

using snakelocks::testing::Outcome;
using snakelocks::testing::RunProgram;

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
    {"--window 1280", false, "--window: 1280 is not of the form WxH (e.g. 1280x720)"},
    {"--window 1280x720x2", false, "--window: 1280x720x2 is not of the form WxH"},
    {"--window 1280.5x720", false, "--window: 1280.5x720 is not of the form WxH"},
    {"--window x720", false, "--window: x720 is not of the form WxH"},
    {"--window 159x720", false, "--window: 159x720 is out of range (each side 160 to 8192)"},
    {"--window 1280x8193", false, "--window: 1280x8193 is out of range (each side 160 to 8192)"},
    {"--window -1280x720", false, "--window: -1280x720 is out of range"},
    {"--window 99999999999x720", false, "--window: 99999999999x720 is out of range"},
    {"--window 1280x720", false, "--window: sizes the window; it cannot be used with --headless"},
    // A fraction of a frame still plays one frame instead of the default 600.
    {"--seconds 0.001", true, "snakelocks: 1 frames"},
    {"--fixed-dt 0.5 --seconds 0.2", true, "snakelocks: 1 frames"},
    {"--level 99 --frames 1", true, "snakelocks: --level 99 is past the "},
    {"--map 0", false, "--map: 0 is out of range (1 or more)"},
    {"--map 1", false, "--map: draws the level in the window; it cannot be used with --headless"},
    {"--map 1 --level 2", false, "--level excludes --map"},
    {"--map 1 --autoplay", false, "--autoplay excludes --map"},
    // A replay's settings are the recording's.
    {"--replay run.json --seed 3", false, "--seed excludes --replay"},
    {"--record run.json --levels 2 --autoplay", false, "--levels excludes --record"},
    // Refused before the run, which would otherwise be lost at its end.
    {"--record /no/such/folder/run.json --frames 1", false,
     "--record: /no/such/folder/run.json cannot be written; nothing was played"},
    {"--levels 0 --autoplay", false, "--levels: 0 is out of range (1 or more)"},
    {"--levels 3", false, "--levels requires --autoplay"},
    {"--levels 3 --autoplay --frames 5", false, "--frames excludes --levels"},
    {"--noise --frames 1", false, "--noise requires --autoplay"},
    {"--icon icon.png", false,
     "--icon: draws the icon in a window; it cannot be used with --headless"},
    {"--icon icon.png --size 15", false, "--size: 15 is out of range (16 to 1024)"},
    {"--size 64", false, "--size requires --icon"},
    {"--icon icon.png --map 1", false, "--map excludes --icon"},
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
                           "it becomes the saved level", "0.0001 to 1", "--window TEXT:WxH",
                           "each side 160 to 8192", "at most 85% of the desktop's height",
                           "1/60 s under --levels", "not over after 300 s of game time"}) {
    EXPECT_NE(outcome.output.find(text), std::string::npos) << text << "\n" << outcome.output;
  }
  EXPECT_EQ(outcome.output.find("179769"), std::string::npos) << outcome.output;
}

// Width and height of a PNG, from its header; zero when the file is not there.
std::array<unsigned, 2> PngSize(const std::string& file) {
  std::ifstream png(file, std::ios::binary);
  unsigned char header[24] = {};
  if (!png.read(reinterpret_cast<char*>(header), sizeof header)) return {0, 0};
  const auto word = [&](int at) {
    return unsigned{header[at]} << 24 | unsigned{header[at + 1]} << 16 |
           unsigned{header[at + 2]} << 8 | unsigned{header[at + 3]};
  };
  return {word(16), word(20)};
}

// The first frame's screenshot is as large as the window's drawable: by default portrait and
// inside the desktop, with --window the size asked for, landscape too, and --map's own size.
TEST(SnakelocksFlags, WindowFitsTheDesktopUnlessASizeIsAsked) {
  struct WindowCase {
    const char* screen;
    const char* flags;
    std::array<unsigned, 2> png;
  };
  const WindowCase cases[] = {
      {"1280x720x24", "", {342, 608}},
      {"1920x1080x24", "", {513, 912}},
      {"1920x1080x24", "--window 1280x720", {1280, 720}},
      // The map's own window holds its rows, whatever the desktop.
      {"1280x1200x24", "--map 1", {1000, 1100}},
  };
  for (const WindowCase& test : cases) {
    // A first start each time: a later one opens at the size the window was left at.
    engine::testing::TempDirectory data;
    const std::string png = (data.path() / "frame.png").string();
    const Outcome outcome = RunProgram(
        "ASAN_OPTIONS=detect_leaks=0 timeout 60 xvfb-run -a -s '-screen 0 " +
        std::string(test.screen) + "' " + SNAKELOCKS_PROGRAM + " --fixed-dt 0.0166667 --at 0 " +
        "--screenshot " + png + " --data-dir " + data.path().string() + " " + test.flags);
    EXPECT_EQ(outcome.exitCode, 0) << test.screen << " " << test.flags << "\n" << outcome.output;
    EXPECT_EQ(PngSize(png), test.png) << test.screen << " " << test.flags;
  }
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
