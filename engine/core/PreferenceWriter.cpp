#include "engine/core/PreferenceWriter.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Why a write stopped, in words for the log; empty when it went through.
using Failure = std::string;

Failure Describe(std::string_view step, const fs::path& path, int error) {
  return std::string(step) + " " + path.string() + ": " + std::system_category().message(error);
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Every save has a name of its own, in this process and across copies of the game sharing the
// folder: with one shared name, a second save truncates or renames away the first one's file.
fs::path TemporaryName(const fs::path& target) {
  static std::atomic<unsigned> s_saves = 0;
  fs::path name = target;
  name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(s_saves++);
  return name;
}

// O_EXCL: a name left by a killed copy whose process id came round again is never written
// into (nor removed); the next name is taken. Returns the descriptor, or -1 with errno set.
int CreateTemporary(const fs::path& target, fs::path& temporary) {
  constexpr int kAttempts = 8;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    temporary = TemporaryName(target);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

Failure WriteAndClose(int fd, const fs::path& temporary, const std::string& text) {
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  const int writeError = errno;
  // Some file systems report a failed write only at close (NFS, quota).
  const bool closed = ::close(fd) == 0;
  if (!written) return Describe("cannot write", temporary, writeError);
  if (!closed) return Describe("cannot close", temporary, errno);
  return {};
}

// Without this the rename may still be lost by a power cut after the write reported success.
Failure SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Describe("cannot open folder", folder, errno);
  const bool synced = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  return synced ? Failure{} : Describe("cannot sync folder", folder, error);
}

fs::path FolderOf(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// The process id in a temporary name's "<pid>-<n>" ending; nothing for a name not made here.
std::optional<pid_t> OwnerOf(std::string_view ending) {
  unsigned long pid = 0;
  const char* const end = ending.data() + ending.size();
  const auto [dash, error] = std::from_chars(ending.data(), end, pid);
  if (error != std::errc() || pid == 0 || pid > INT_MAX || dash == end || *dash != '-') {
    return std::nullopt;
  }
  unsigned long save = 0;
  const auto [last, saveError] = std::from_chars(dash + 1, end, save);
  if (saveError != std::errc() || last != end) return std::nullopt;
  return static_cast<pid_t>(pid);
}

// This process counts as running: another writer of it may be saving into the same folder.
bool IsRunning(pid_t pid) {
  return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

// A copy of the game killed in the middle of a save leaves its temporary file behind; left
// alone, those pile up with every crash and fill a small disk. A file whose owner still runs
// may be a save in flight and stays.
void RemoveLeftoverTemporaries(const fs::path& target) {
  const std::string prefix = target.filename().string() + ".tmp-";
  std::error_code error;
  for (fs::directory_iterator entry(FolderOf(target), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::optional<pid_t> owner = OwnerOf(std::string_view(name).substr(prefix.size()));
    std::error_code ignored;  // a folder we may not write into keeps them, harmlessly
    if (owner && !IsRunning(*owner)) fs::remove(entry->path(), ignored);
  }
}

Failure WriteAtomically(const fs::path& target, const std::string& text) {
  const fs::path folder = FolderOf(target);
  std::error_code ignored;  // a folder that cannot be made shows up as the create's error
  fs::create_directories(folder, ignored);
  fs::path temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) return Describe("cannot create", temporary, errno);
  Failure failure = WriteAndClose(fd, temporary, text);
  // The rename is what makes concurrent saves safe: each replaces the whole file, the last wins.
  if (failure.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) {
    failure = Describe("cannot rename", temporary, errno);
  }
  if (!failure.empty()) {
    ::unlink(temporary.c_str());
    return failure;
  }
  return SyncFolder(folder);
}

}  // namespace

PreferenceWriter::PreferenceWriter(std::filesystem::path file)
    : m_file(std::move(file)), m_thread([this] { Run(); }) {
}

PreferenceWriter::~PreferenceWriter() {
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_one();
  m_thread.join();  // the thread writes a pending snapshot before it stops
  LogFailures();
}

void PreferenceWriter::Submit(std::string snapshot) {
  {
    std::lock_guard lock(m_mutex);
    m_pending = std::move(snapshot);
  }
  m_wake.notify_one();
}

bool PreferenceWriter::Flush() {
  {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_pending && !m_writing; });
  }
  LogFailures();
  return !lastWriteFailed();
}

void PreferenceWriter::LogFailures() {
  if (!hasFailureToLog()) return;
  std::string line;
  {
    std::lock_guard lock(m_mutex);
    line.swap(m_failureToLog);
    m_hasFailureToLog.store(false, std::memory_order_release);
  }
  Log::Error(line);
}

void PreferenceWriter::Run() {
  RemoveLeftoverTemporaries(m_file);
  std::unique_lock lock(m_mutex);
  m_writing = false;
  m_idle.notify_all();
  while (true) {
    m_wake.wait(lock, [this] { return m_pending || m_stopping; });
    if (!m_pending) return;
    const std::string snapshot = std::move(*m_pending);
    m_pending.reset();
    m_writing = true;
    lock.unlock();
    const Failure failure = WriteAtomically(m_file, snapshot);
    lock.lock();
    RecordResult(failure);
    m_writing = false;
    m_idle.notify_all();
  }
}

void PreferenceWriter::RecordResult(const std::string& failure) {
  const bool failed = !failure.empty();
  m_lastWriteFailed.store(failed, std::memory_order_release);
  const bool firstOfStreak = failed && !m_inFailureStreak;
  m_inFailureStreak = failed;
  if (!firstOfStreak) return;
  m_failureToLog = "Could not save preferences to " + m_file.string() + ": " + failure;
  m_hasFailureToLog.store(true, std::memory_order_release);
}

}  // namespace engine
