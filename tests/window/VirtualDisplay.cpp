#include "tests/window/VirtualDisplay.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace engine::testing {

namespace {

// Xvfb writes the number and its newline in two writes, and fails when the pipe is closed
// in between, so the line is read to its end. Empty when the server gave no number.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  char digit = 0;
  for (;;) {
    const ssize_t got = read(fd, &digit, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || digit == '\n') break;
    number += digit;
  }
  return number.empty() ? std::string() : ":" + number;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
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
  m_display = ReadDisplayNumber(pipeFds[0]);
  close(pipeFds[0]);
}

VirtualDisplay::~VirtualDisplay() {
  if (m_pid <= 0) return;
  kill(m_pid, SIGTERM);
  waitpid(m_pid, nullptr, 0);
}

}  // namespace engine::testing
