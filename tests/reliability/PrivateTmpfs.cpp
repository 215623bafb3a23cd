/*
 * Keeps a tmpfs mounted in the mount namespace of a forked holder process, controlled over two
 * pipes. The holder answers once after mounting, then once for each command byte, so every request
 * must be paired with one ReadAnswer or later answers would be taken for the wrong step.
 */
#include "tests/reliability/PrivateTmpfs.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace snakelocks::testing {
namespace {

void Answer(int fd, int error) {
  [[maybe_unused]] const ssize_t written = ::write(fd, &error, sizeof error);
}

// A holder that died without answering closes its end, so the read comes up short and counts as
// EPIPE.
int ReadAnswer(int fd) {
  int error = 0;
  return ::read(fd, &error, sizeof error) == sizeof error ? error : EPIPE;
}

// Runs in the forked child of a threaded process: system calls only.
// The holder never runs exec, so it closes the parent's ends itself: with the command pipe's
// writing end open here, its reads would never see the parent close it.
[[noreturn]] void Hold(const char* folder, const char* options, const int commands[2],
                       const int answers[2]) {
  ::close(commands[1]);
  ::close(answers[0]);
  const int commandFd = commands[0];
  const int answerFd = answers[1];
  // The new namespace must come first and be made private before the tmpfs is mounted, or the
  // mount could spread back to the parent's namespace. The chain stops at the first failure, so
  // errno belongs to that step.
  const bool mounted = ::unshare(CLONE_NEWNS) == 0 &&
                       ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                       ::mount("tmpfs", folder, "tmpfs", 0, options) == 0;
  Answer(answerFd, mounted ? 0 : errno);
  if (!mounted) ::_exit(1);
  char command = 0;
  // The byte's value is not looked at. The read returns 0 once the parent closes its end, which
  // ends the loop.
  while (::read(commandFd, &command, 1) == 1) {
    const bool done = ::mount(nullptr, folder, nullptr, MS_REMOUNT | MS_RDONLY, options) == 0;
    Answer(answerFd, done ? 0 : errno);
  }
  ::_exit(0);
}

}  // namespace

std::unique_ptr<PrivateTmpfs> PrivateTmpfs::Mount(const std::filesystem::path& folder,
                                                  std::size_t bytes, std::string& problem) {
  if (::geteuid() != 0) {
    problem = "needs root to mount a tmpfs";
    return nullptr;
  }
  // Put together before the fork, since the child may not allocate: 1 MiB gives
  // "size=1048576,mode=0755".
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  int commands[2];
  int answers[2];
  if (::pipe2(commands, O_CLOEXEC) != 0 || ::pipe2(answers, O_CLOEXEC) != 0) {
    problem = "no pipe";
    return nullptr;
  }
  const pid_t holder = ::fork();
  if (holder == 0) Hold(folder.c_str(), options.c_str(), commands, answers);
  ::close(commands[0]);
  ::close(answers[1]);
  const int error = holder > 0 ? ReadAnswer(answers[0]) : errno;
  // Made before the error is checked, so that on failure its destructor closes the pipes and reaps
  // the holder. For holder 4321 and folder /tmp/x the path is /proc/4321/root/tmp/x;
  // relative_path() drops the leading slash, which would otherwise make the join discard
  // everything before it.
  std::unique_ptr<PrivateTmpfs> mount(new PrivateTmpfs(
      holder, commands[1], answers[0],
      std::filesystem::path("/proc") / std::to_string(holder) / "root" / folder.relative_path()));
  if (error == 0) return mount;
  problem = "cannot mount a tmpfs in a mount namespace of its own: " +
            std::system_category().message(error);
  return nullptr;
}

PrivateTmpfs::PrivateTmpfs(pid_t holder, int commandFd, int answerFd, std::filesystem::path path)
    : m_holder(holder), m_commandFd(commandFd), m_answerFd(answerFd), m_path(std::move(path)) {
}

PrivateTmpfs::~PrivateTmpfs() {
  ::close(m_commandFd);
  ::close(m_answerFd);
  // Waits only after the command pipe is closed, as the holder would otherwise stay in its read.
  // The check matters because waitpid with -1, left by a failed fork, would reap any child.
  if (m_holder > 0) ::waitpid(m_holder, nullptr, 0);
}

bool PrivateTmpfs::MakeReadOnly(std::string& problem) {
  const char command = 'r';
  const int error = ::write(m_commandFd, &command, 1) == 1 ? ReadAnswer(m_answerFd) : errno;
  if (error == 0) return true;
  problem = "cannot remount read-only: " + std::system_category().message(error);
  return false;
}

}  // namespace snakelocks::testing
