#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/support/TempDirectory.h"
#include "tests/window/RunningProgram.h"
#include "tests/window/VirtualDisplay.h"

namespace {

using engine::testing::GameWindow;
using engine::testing::RunningProgram;
using engine::testing::TempDirectory;
using engine::testing::VirtualDisplay;
using engine::testing::Xdotool;
using namespace std::chrono_literals;

struct Geometry {
  int x = -1, y = -1, width = -1, height = -1;
  bool operator==(const Geometry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Geometry& g) {
  return out << g.width << "x" << g.height << " at " << g.x << "," << g.y;
}

Geometry GeometryOf(const VirtualDisplay& display, const std::string& window) {
  std::istringstream lines(Xdotool(display, "getwindowgeometry --shell " + window));
  Geometry geometry;
  for (std::string line; std::getline(lines, line);) {
    std::sscanf(line.c_str(), "X=%d", &geometry.x);
    std::sscanf(line.c_str(), "Y=%d", &geometry.y);
    std::sscanf(line.c_str(), "WIDTH=%d", &geometry.width);
    std::sscanf(line.c_str(), "HEIGHT=%d", &geometry.height);
  }
  return geometry;
}

// The window's placement in the preference file; -1 for each key it lacks.
Geometry RememberedIn(const std::filesystem::path& data) {
  std::ifstream file(data / "prefs.json");
  const nlohmann::json prefs = nlohmann::json::parse(file, nullptr, false);
  const auto read = [&](const char* key) {
    if (!prefs.is_object() || !prefs.contains("entries")) return -1;
    return prefs["entries"].value(key, nlohmann::json::object()).value("int", -1);
  };
  return {read("WindowX"), read("WindowY"), read("WindowWidth"), read("WindowHeight")};
}

// Waits until the preference file says what is expected, as long as a loaded machine takes.
Geometry AwaitRemembered(const std::filesystem::path& data, const Geometry& expected) {
  Geometry remembered;
  for (int tries = 0; tries < 200 && remembered != expected; ++tries) {
    std::this_thread::sleep_for(50ms);
    remembered = RememberedIn(data);
  }
  return remembered;
}

// The window is moved and resized as a window manager would, settles, is moved again and the
// program is asked to end at once: both placements are written, the second by the quit. The
// next start opens where the last one was left and quits cleanly on Escape.
TEST(WindowPlacement, ProgramRemembersItsPlaceAndSizeAcrossRunsEndedBySigtermOrEscape) {
  VirtualDisplay display;
  ASSERT_FALSE(display.display().empty())
      << "Xvfb did not start (scripts/install-deps.sh installs it)";
  TempDirectory data;
  const std::filesystem::path report = data.path() / "report.json";
  {
    RunningProgram first(display, data.path(), {"--report", report.string()});
    const std::string window = GameWindow(display);
    ASSERT_FALSE(window.empty()) << "no window showed; see " << data.path() / "out.txt";
    EXPECT_EQ(GeometryOf(display, window), (Geometry{270, 480, 540, 960}))
        << "a first start opens centred at the size that fits the display";

    Xdotool(display, "windowsize " + window + " 600 1000 windowmove " + window + " 40 60");
    EXPECT_EQ(AwaitRemembered(data.path(), {40, 60, 600, 1000}), (Geometry{40, 60, 600, 1000}))
        << "written once the window settled";

    Xdotool(display, "windowmove " + window + " 70 90");
    std::this_thread::sleep_for(150ms);  // under the settling time: the quit writes it
    first.Signal(SIGTERM);
    EXPECT_EQ(first.ExitCode(60s), 0);
  }
  EXPECT_EQ(RememberedIn(data.path()), (Geometry{70, 90, 600, 1000}));
  std::ifstream written(report);
  EXPECT_GT(nlohmann::json::parse(written, nullptr, false).value("frames", 0), 0)
      << "the report is written on the way out";

  RunningProgram second(display, data.path());
  const std::string window = GameWindow(display);
  ASSERT_FALSE(window.empty());
  EXPECT_EQ(GeometryOf(display, window), (Geometry{70, 90, 600, 1000}));
  Xdotool(display, "windowfocus --sync " + window + " key Escape");
  EXPECT_EQ(second.ExitCode(60s), 0);
}

}  // namespace
