#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/TempDirectory.h"
#include "tests/window/Frame.h"
#include "tests/window/RunningProgram.h"
#include "tests/window/VirtualDisplay.h"

namespace {

using engine::testing::Frame;
using engine::testing::RunningProgram;
using engine::testing::VirtualDisplay;
using engine::testing::Xdotool;
using namespace std::chrono_literals;

// The display's root window: focused, it takes the focus from the game's window, as a click on
// another program's window would.
std::string RootWindow(const VirtualDisplay& display) {
  std::istringstream found(Xdotool(display, "search --maxdepth 0 ''"));
  std::string id;
  found >> id;
  return id;
}

// A run started with a click, then the focus goes elsewhere: a frame photographed later (the
// screenshot counts frames, paused or not).
Frame FrameAfterTheFocusWent(const VirtualDisplay& display) {
  engine::testing::TempDirectory data;
  const std::filesystem::path png = data.path() / "frame.png";
  RunningProgram program(
      display, data.path(),
      {"--fixed-dt", "0.0166667", "--seed", "1", "--screenshot", png.string(), "--at", "5"});
  const std::string window = engine::testing::GameWindow(display);
  EXPECT_FALSE(window.empty()) << "no window showed; see " << data.path() / "out.txt";
  // The level reports its start in its first frame; the first few take long (shaders, glyphs).
  EXPECT_TRUE(engine::testing::AwaitFile(data.path() / "analytics.jsonl"));
  std::this_thread::sleep_for(1000ms);
  // Held over some frames, since a press and release between two frames are not seen.
  Xdotool(display, "windowfocus --sync " + window + " mousemove --window " + window +
                       " 270 450 mousedown 1");
  std::this_thread::sleep_for(500ms);
  Xdotool(display, "mouseup 1");
  std::this_thread::sleep_for(500ms);
  Xdotool(display, "windowfocus " + RootWindow(display));
  // Within the test's time limit, on a machine loaded enough to run the frames slowly.
  EXPECT_EQ(program.ExitCode(100s), 0) << "see " << data.path() / "out.txt";
  return Frame::Load(png);
}

// The run stops under the paused overlay, which says how to go on.
TEST(WindowFocus, LosingTheFocusMidRunShowsThePausedOverlay) {
  VirtualDisplay display;
  ASSERT_FALSE(display.display().empty())
      << "Xvfb did not start (scripts/install-deps.sh installs it)";
  const Frame paused = FrameAfterTheFocusWent(display);
  ASSERT_FALSE(paused.rgba.empty());
  EXPECT_GT(paused.Share(0.25, 0.42, 0.75, 0.48, engine::testing::White), 0.1)
      << "the white \"Paused\" across the middle";
  EXPECT_GT(paused.Share(0.1, 0.52, 0.9, 0.56, engine::testing::White), 0.005)
      << "how to go on, under it";
}

}  // namespace
