/*
 * Forks and executes the program under test, then follows it by process id. A positive m_pid means
 * a child not yet reaped: ExitCode polls it and clears the id, and the destructor kills what is
 * left. The free functions work from outside, through xdotool commands and by polling for a file.
 */
#include "tests/window/RunningProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace engine::testing {

using namespace std::chrono_literals;

RunningProgram::RunningProgram(const VirtualDisplay& display, const std::filesystem::path& data,
                               std::vector<std::string> extraFlags) {
  std::vector<std::string> args = {SNAKELOCKS_PROGRAM, "--data-dir", data.string()};
  args.insert(args.end(), extraFlags.begin(), extraFlags.end());
  const std::string output = (data / "out.txt").string();
  m_pid = fork();
  // The parent leaves here, also when fork failed with -1; the rest runs in the child alone.
  if (m_pid != 0) return;
  setenv("DISPLAY", display.display().c_str(), 1);
  // The GL driver keeps memory until exit, which a sanitizer build would report.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  dup2(out, STDOUT_FILENO);
  dup2(out, STDERR_FILENO);
  std::vector<char*> argv;
  // The pointers lead into args, which must stay unchanged until execv.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  // Reached only if execv failed; _exit skips the exit handlers and stdio buffers copied from the
  // test process.
  _exit(127);
}

RunningProgram::~RunningProgram() {
  if (m_pid <= 0) return;
  kill(m_pid, SIGKILL);
  waitpid(m_pid, nullptr, 0);
}

void RunningProgram::Signal(int signal) const {
  if (m_pid > 0) kill(m_pid, signal);
}

std::optional<int> RunningProgram::ExitCode(std::chrono::seconds within) {
  const auto deadline = std::chrono::steady_clock::now() + within;
  while (m_pid > 0 && std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
      // Once reaped, the id may go to another process, so Signal and the destructor must not use
      // it again.
      m_pid = -1;
      return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
    }
    std::this_thread::sleep_for(20ms);
  }
  return std::nullopt;
}

std::string Xdotool(const VirtualDisplay& display, const std::string& arguments) {
  const std::string command =
      "DISPLAY=" + display.display() + " timeout 30 xdotool " + arguments + " 2>&1";
  std::string printed;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr) printed += buffer;
    pclose(pipe);
  }
  return printed;
}

std::string GameWindow(const VirtualDisplay& display) {
  std::istringstream found(Xdotool(display, "search --sync --name '^Snakelocks$'"));
  std::string id;
  found >> id;
  return id;
}

bool AwaitFile(const std::filesystem::path& file) {
  // 600 tries 50 ms apart give at least 30 s.
  for (int tries = 0; tries < 600; ++tries) {
    if (std::filesystem::exists(file)) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

}  // namespace engine::testing
