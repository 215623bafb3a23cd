#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TempDirectory.h"
#include "tests/window/Frame.h"
#include "tests/window/VirtualDisplay.h"

namespace {

using engine::testing::Frame;
using engine::testing::VirtualDisplay;
using engine::testing::White;

int RunCommand(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The play hint's warm orange.
bool Orange(const unsigned char* p) {
  return p[0] > 230 && p[1] > 110 && p[1] < 170 && p[2] < 90;
}

// Runs the program on the display for a screenshot one second in, in frames of 1/60 s so that a
// loaded machine shows the same moment of the start screen's animations; extra are more flags.
Frame Screenshot(const VirtualDisplay& display, const std::string& extra = {}) {
  engine::testing::TempDirectory data;
  const std::string png = (data.path() / "frame.png").string();
  // The GL driver and D-Bus keep memory until exit, which a sanitizer build would report as
  // leaks; the engine's own leaks are the headless tests' business.
  const std::string command =
      "DISPLAY=" + display.display() + " ASAN_OPTIONS=detect_leaks=0 " + SNAKELOCKS_PROGRAM +
      " --screenshot " + png + " " + extra + " --at 1 --fixed-dt 0.0166667 --seed 1 --data-dir " +
      data.path().string() + " > " + (data.path() / "out.txt").string() + " 2>&1";
  EXPECT_EQ(RunCommand(command), 0) << "the program failed; see " << command;
  // Drivers (ALSA, libwayland) print screens of their own; only the game's words may show,
  // and on a machine without sound that is the one "running silent" line.
  std::ifstream output(data.path() / "out.txt");
  for (std::string line; std::getline(output, line);) {
    EXPECT_EQ(line.rfind("[warning] audio: no device, running silent", 0), 0u) << line;
  }
  return Frame::Load(png);
}

TEST(WindowScreenshot, ShowsARenderedSceneWithItsCanvasText) {
  VirtualDisplay display;
  ASSERT_FALSE(display.display().empty())
      << "Xvfb did not start (scripts/install-deps.sh installs it)";
  const Frame frame = Screenshot(display);
  ASSERT_FALSE(frame.rgba.empty());
  EXPECT_EQ(frame.width, 540);
  EXPECT_EQ(frame.height, 960);
  std::set<unsigned> colours;
  for (int i = 0; i < frame.width * frame.height; ++i) {
    const unsigned char* p = frame.rgba.data() + static_cast<std::ptrdiff_t>(i) * 4;
    colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
  }
  // A sky gradient, lit shapes, a track and white text give hundreds of shades; a blank
  // or single-colour frame gives a handful.
  EXPECT_GT(colours.size(), 200u);
}

// The start screen's title and play hint stand where the layout puts them: in portrait the
// title over the gorgon and the hint near the bottom; in a landscape window the title at the
// top left and the hint at the bottom, clear of her.
TEST(WindowScreenshot, StartScreenIsLaidOutForTheWindowFromItsFirstFrames) {
  VirtualDisplay display;
  ASSERT_FALSE(display.display().empty());
  const Frame portrait = Screenshot(display);
  ASSERT_FALSE(portrait.rgba.empty());
  // The title's white letters on the sky, and the hint's orange at 230 of 1920 from the bottom.
  EXPECT_GT(portrait.Share(0.2, 0.08, 0.8, 0.16, White), 0.05);
  EXPECT_GT(portrait.Share(0.3, 0.86, 0.7, 0.9, Orange), 0.5);
  EXPECT_LT(portrait.Share(0.0, 0.0, 1.0, 0.6, Orange), 0.01);

  const Frame landscape = Screenshot(display, "--window 1280x720");
  ASSERT_EQ(landscape.width, 1280);
  ASSERT_EQ(landscape.height, 720);
  EXPECT_GT(landscape.Share(0.05, 0.1, 0.35, 0.22, White), 0.05);
  EXPECT_LT(landscape.Share(0.4, 0.1, 0.6, 0.22, White), 0.01) << "nothing over her strands";
  EXPECT_GT(landscape.Share(0.4, 0.85, 0.6, 0.93, Orange), 0.5);
}

}  // namespace
