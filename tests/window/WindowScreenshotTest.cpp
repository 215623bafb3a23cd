#include <gtest/gtest.h>
#include <stb_image.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "tests/support/TempDirectory.h"

namespace {

// A private X server for the test's lifetime, on the display number it chose itself.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
      close(pipeFds[0]);
      const std::string fd = std::to_string(pipeFds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1080x1920x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipeFds[1]);
    char number[16] = {};
    const ssize_t got = read(pipeFds[0], number, sizeof(number) - 1);
    close(pipeFds[0]);
    if (got > 0) m_display = ":" + std::string(number, static_cast<std::size_t>(got - 1));
  }
  ~VirtualDisplay() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
  }
  const std::string& display() const { return m_display; }

 private:
  pid_t m_pid = -1;
  std::string m_display;
};

int RunCommand(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WindowScreenshot, ShowsARenderedSceneWithItsCanvasText) {
  VirtualDisplay display;
  ASSERT_FALSE(display.display().empty())
      << "Xvfb did not start (scripts/install-deps.sh installs it)";
  engine::testing::TempDirectory data;
  const std::string png = (data.path() / "frame.png").string();
  // The GL driver and D-Bus keep memory until exit, which a sanitizer build would report as
  // leaks; the engine's own leaks are the headless tests' business.
  const std::string command = "DISPLAY=" + display.display() + " ASAN_OPTIONS=detect_leaks=0 " +
                              SNAKELOCKS_PROGRAM + " --screenshot " + png +
                              " --at 1 --seed 1 --data-dir " + data.path().string() + " > " +
                              (data.path() / "out.txt").string() + " 2>&1";
  ASSERT_EQ(RunCommand(command), 0) << "the program failed; see " << command;
  // Drivers (ALSA, libwayland) print screens of their own; only the game's words may show,
  // and on a machine without sound that is the one "running silent" line.
  std::ifstream output(data.path() / "out.txt");
  for (std::string line; std::getline(output, line);) {
    EXPECT_EQ(line.rfind("[warning] audio: no device, running silent", 0), 0u) << line;
  }

  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr) << "no PNG at " << png;
  EXPECT_EQ(width, 540);
  EXPECT_EQ(height, 960);
  std::set<unsigned> colours;
  int whiteInTopFifth = 0;
  for (int i = 0; i < width * height; ++i) {
    const unsigned char* p = pixels + static_cast<std::ptrdiff_t>(i) * 4;
    colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    const bool white = p[0] > 245 && p[1] > 245 && p[2] > 245;
    if (white && i / width < height / 5) ++whiteInTopFifth;
  }
  stbi_image_free(pixels);
  // The canvas title is white on a light blue sky: no other white stands up there.
  EXPECT_GT(whiteInTopFifth, 2000);
  // A sky gradient, lit shapes, a track and white text give hundreds of shades; a blank
  // or single-colour frame gives a handful.
  EXPECT_GT(colours.size(), 200u);
}

}  // namespace
