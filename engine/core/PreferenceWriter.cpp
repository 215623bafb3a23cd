#include "engine/core/PreferenceWriter.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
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

Failure Describe(std::string_view step, std::string_view path, int error) {
  return std::string(step) + " " + std::string(path) + ": " + std::system_category().message(error);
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

// Room after the base of a temporary name for its "<pid>-<n>" ending.
constexpr std::size_t kTemporaryEndingSize = 24;

template <typename Number>
void AppendDecimal(std::string& text, Number number) {
  std::array<char, 24> digits{};
  char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  text.append(digits.data(), end);
}

// Every save has a name of its own, in this process and across copies of the game sharing the
// folder: with one shared name, a second save truncates or renames away the first one's file.
// The name is "<base><pid>-<n>", written over `name`, whose buffer is kept.
void NameTemporary(const std::string& base, std::string& name) {
  static std::atomic<unsigned> s_saves = 0;
  name.assign(base);
  AppendDecimal(name, ::getpid());
  name += '-';
  AppendDecimal(name, s_saves++);
}

// O_EXCL: a name left by a killed copy whose process id came round again is never written
// into (nor removed); the next name is taken. Returns the descriptor, or -1 with errno set.
int CreateTemporary(const std::string& base, std::string& temporary) {
  constexpr int kAttempts = 8;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    NameTemporary(base, temporary);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

Failure WriteAndClose(int fd, const std::string& temporary, std::string_view text) {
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
  if (fd < 0) return Describe("cannot open folder", folder.native(), errno);
  const bool synced = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  return synced ? Failure{} : Describe("cannot sync folder", folder.native(), error);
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

}  // namespace

PreferenceWriter::PreferenceWriter(std::filesystem::path file, PreferenceWriteThread thread)
    : m_file(std::move(file)),
      m_folder(FolderOf(m_file)),
      m_temporaryBase(m_file.native() + ".tmp-") {
  m_temporary.reserve(m_temporaryBase.size() + kTemporaryEndingSize);
  if (thread == PreferenceWriteThread::Background) {
    m_thread = std::thread([this] { Run(); });
    return;
  }
  RemoveLeftoverTemporaries(m_file);
  m_writing = false;
}

PreferenceWriter::~PreferenceWriter() {
  if (m_thread.joinable()) {
    {
      std::lock_guard lock(m_mutex);
      m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();  // the thread writes a pending snapshot before it stops
  }
  LogFailures();
}

void PreferenceWriter::Submit(std::string& snapshot) {
  if (!m_thread.joinable()) {
    WriteNow(snapshot);
    return;
  }
  {
    std::lock_guard lock(m_mutex);
    m_pending.swap(snapshot);
    m_hasPending = true;
  }
  m_wake.notify_one();
}

bool PreferenceWriter::Flush() {
  {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_hasPending && !m_writing; });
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
    m_wake.wait(lock, [this] { return m_hasPending || m_stopping; });
    if (!m_hasPending) return;
    m_writingSnapshot.swap(m_pending);  // the pending buffer goes back to the next Submit
    m_hasPending = false;
    m_writing = true;
    lock.unlock();
    const Failure failure = WriteAtomically(m_writingSnapshot);
    lock.lock();
    RecordResult(failure);
    m_writing = false;
    m_idle.notify_all();
  }
}

void PreferenceWriter::WriteNow(const std::string& snapshot) {
  const Failure failure = WriteAtomically(snapshot);
  std::lock_guard lock(m_mutex);
  RecordResult(failure);
}

std::string PreferenceWriter::WriteAtomically(std::string_view text) {
  std::error_code ignored;  // a folder that cannot be made shows up as the create's error
  fs::create_directories(m_folder, ignored);
  const int fd = CreateTemporary(m_temporaryBase, m_temporary);
  if (fd < 0) return Describe("cannot create", m_temporary, errno);
  Failure failure = WriteAndClose(fd, m_temporary, text);
  // The rename is what makes concurrent saves safe: each replaces the whole file, the last wins.
  if (failure.empty() && ::rename(m_temporary.c_str(), m_file.c_str()) != 0) {
    failure = Describe("cannot rename", m_temporary, errno);
  }
  if (!failure.empty()) {
    ::unlink(m_temporary.c_str());
    return failure;
  }
  return SyncFolder(m_folder);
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
