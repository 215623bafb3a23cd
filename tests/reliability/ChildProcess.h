#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace snakelocks::testing {

struct ChildOptions {
  // Files the child writes cannot grow past this many bytes (writes beyond fail with EFBIG, as
  // on a full disk); SIGXFSZ is ignored so that the write fails instead of the process.
  std::optional<rlim_t> fileSizeLimit;
};

// A program started with arguments, its stdout and stderr gathered by a thread of its own, so
// that a chatty child never blocks on a full pipe. Killed and reaped at destruction if still
// running.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& command, ChildOptions options = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // False when the program did not start.
  bool started() const { return m_pid > 0; }
  // Blocks until the output holds `text` (true) or the program's output ended or `limit` passed.
  bool WaitForOutput(std::string_view text, std::chrono::milliseconds limit);
  // Sends SIGKILL, then reaps the program and reads the rest of its output.
  void Kill();
  // Blocks until the program ends; its exit code, or nothing when it was ended by a signal or,
  // after `limit`, killed as hung.
  std::optional<int> Wait(std::chrono::seconds limit);
  // Everything written so far, stdout and stderr in the order written.
  std::string output() const;

 private:
  void Gather(int fd);
  void Reap();

  pid_t m_pid = -1;
  std::optional<int> m_status;  // of waitpid, once reaped
  mutable std::mutex m_mutex;
  std::condition_variable m_grown;
  std::string m_output;  // guarded by m_mutex
  bool m_ended = false;  // the output reached its end; guarded by m_mutex
  std::thread m_reader;
};

}  // namespace snakelocks::testing
