#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/window/VirtualDisplay.h"

namespace engine::testing {

// The real program on the display with a data folder of the test's, its output in out.txt
// there; killed if the test leaves it running.
class RunningProgram {
 public:
  RunningProgram(const VirtualDisplay& display, const std::filesystem::path& data,
                 std::vector<std::string> extraFlags = {});
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  void Signal(int signal) const;
  // The exit code once the program ends within the time; none when it ended otherwise or not.
  std::optional<int> ExitCode(std::chrono::seconds within);

 private:
  pid_t m_pid = -1;
};

// What xdotool printed for the arguments on the display, given up after 30 s.
std::string Xdotool(const VirtualDisplay& display, const std::string& arguments);
// The game's window once it shows, as xdotool names it; empty when none showed.
std::string GameWindow(const VirtualDisplay& display);
// Waits until the file exists, as long as a loaded machine takes; false when it never did.
bool AwaitFile(const std::filesystem::path& file);

}  // namespace engine::testing
