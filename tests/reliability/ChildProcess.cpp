/*
 * Forks and executes a command whose stdout and stderr share one pipe, which a reader thread
 * drains into a string under a mutex. The process is reaped either in the polling loop of Wait or
 * in Reap; both store the raw status and then join the reader, so the output no longer changes
 * afterwards. The stored status also turns a later Kill into a no-op, so a reaped pid is not
 * signalled again. It has no lock: Kill, Wait and destruction belong to one thread.
 */
#include "tests/reliability/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace snakelocks::testing {
namespace {

// Runs in the forked child of a threaded process: async-signal-safe calls only.
[[noreturn]] void BecomeProgram(char* const* argv, int outputFd, const ChildOptions& options) {
  ::dup2(outputFd, STDOUT_FILENO);
  ::dup2(outputFd, STDERR_FILENO);
  if (options.fileSizeLimit) {
    const rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
    ::signal(SIGXFSZ, SIG_IGN);  // ignored stays ignored across exec
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ::execv(argv[0], argv);
  ::_exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, ChildOptions options) {
  // Built before the fork, because allocating in the child would not be async-signal-safe. The
  // pointers lead into `command`, which outlives the fork.
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  int pipeFds[2];
  // Close-on-exec: a sibling started meanwhile must not hold this pipe open past our child's end.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return;
  m_pid = ::fork();
  if (m_pid == 0) BecomeProgram(argv.data(), pipeFds[1], options);
  ::close(pipeFds[1]);
  // With m_pid at -1 and no reader started, Kill, Wait and the destructor have nothing to do.
  if (m_pid < 0) {
    ::close(pipeFds[0]);
    return;
  }
  m_reader = std::thread([this, fd = pipeFds[0]] { Gather(fd); });
}

ChildProcess::~ChildProcess() {
  if (m_pid > 0 && !m_status) Kill();
}

void ChildProcess::Gather(int fd) {
  char buffer[4096];
  while (true) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    // Locked only after read returns, so a silent child does not block output() or WaitForOutput.
    std::lock_guard lock(m_mutex);
    if (count <= 0) {
      m_ended = true;
      m_grown.notify_all();
      break;
    }
    m_output.append(buffer, static_cast<std::size_t>(count));
    m_grown.notify_all();
  }
  ::close(fd);
}

bool ChildProcess::WaitForOutput(std::string_view text, std::chrono::milliseconds limit) {
  std::unique_lock lock(m_mutex);
  // The whole output is searched, so text that came before the call, or split over two reads, is
  // found too.
  m_grown.wait_for(lock, limit,
                   [&] { return m_ended || m_output.find(text) != std::string::npos; });
  return m_output.find(text) != std::string::npos;
}

void ChildProcess::Kill() {
  if (m_pid <= 0 || m_status) return;
  ::kill(m_pid, SIGKILL);
  Reap();
}

std::optional<int> ChildProcess::Wait(std::chrono::seconds limit) {
  if (m_pid <= 0) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!m_status && std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
      m_status = status;
      if (m_reader.joinable()) m_reader.join();
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  Kill();  // hung: nothing when it already ended
  // A program that could not be executed shows up here as exit code 127, not in started().
  return WIFEXITED(*m_status) ? std::optional<int>(WEXITSTATUS(*m_status)) : std::nullopt;
}

void ChildProcess::Reap() {
  int status = 0;
  while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
  }
  m_status = status;
  if (m_reader.joinable()) m_reader.join();
}

std::string ChildProcess::output() const {
  std::lock_guard lock(m_mutex);
  return m_output;
}

}  // namespace snakelocks::testing
