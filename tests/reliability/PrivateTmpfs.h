#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace snakelocks::testing {

// A small tmpfs of its own, to fill up or make read-only without touching the machine's disks:
// mounted over a folder in a private mount namespace, which a child process holds while this
// object lives. Everyone reaches it through /proc/<child>/root/<folder>. Needs root.
class PrivateTmpfs {
 public:
  // The mount, or null with `problem` saying why (not root, no mount namespaces here).
  static std::unique_ptr<PrivateTmpfs> Mount(const std::filesystem::path& folder, std::size_t bytes,
                                             std::string& problem);
  // Ends the holder; the mount goes with its namespace.
  ~PrivateTmpfs();
  PrivateTmpfs(const PrivateTmpfs&) = delete;
  PrivateTmpfs& operator=(const PrivateTmpfs&) = delete;

  // The mounted folder, as this process and its children reach it.
  const std::filesystem::path& path() const { return m_path; }
  // Remounts it read-only; false with `problem` when that failed.
  bool MakeReadOnly(std::string& problem);

 private:
  PrivateTmpfs(pid_t holder, int commandFd, int answerFd, std::filesystem::path path);

  pid_t m_holder;
  int m_commandFd;  // the holder's orders: 'r' to remount read-only; closed to end it
  int m_answerFd;   // its answers: the errno of each step, 0 for done
  std::filesystem::path m_path;
};

}  // namespace snakelocks::testing
