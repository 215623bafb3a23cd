#include "engine/platform/JsonLinesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// "2024-05-01T12:00:00.000Z"
struct UtcTimestamp {
  UtcTimestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto milliseconds =
        duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ",
                  static_cast<int>(milliseconds.count()));
  }

  char text[32];
};

// Removes the `written` bytes just appended through `fd`, unless another writer (a copy of the
// game) has appended after them since.
void TakeBack(int fd, std::size_t written) {
  const off_t end = ::lseek(fd, 0, SEEK_CUR);  // just past this write's bytes, with O_APPEND
  const off_t start = end - static_cast<off_t>(written);
  struct stat status {};
  if (written == 0 || start < 0 || ::fstat(fd, &status) != 0 || status.st_size != end) return;
  [[maybe_unused]] const int ignored = ::ftruncate(fd, start);
}

// A line cut short by a full disk is taken back: left in place, the next line, written once
// there is room again, would run on from half a record and spoil both.
bool AppendWhole(int fd, std::string_view line, std::string& reason) {
  std::size_t written = 0;
  while (written < line.size()) {
    const ssize_t count = ::write(fd, line.data() + written, line.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      reason = count < 0 ? std::strerror(errno) : "nothing written";
      TakeBack(fd, written);
      return false;
    }
    written += static_cast<std::size_t>(count);
  }
  return true;
}

}  // namespace

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : m_path(std::move(path)) {
}

void JsonLinesFile::Append(const nlohmann::ordered_json& record) {
  // Invalid UTF-8 in a name must not throw mid-game; it is written replaced instead.
  const std::string text =
      record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  AppendMembers(std::string_view(text).substr(1, text.size() - 2));  // without its braces
}

void JsonLinesFile::AppendMembers(std::string_view members) {
  // No spaces, the time first.
  m_line.assign(R"({"time":")");
  m_line += UtcTimestamp().text;
  m_line += '"';
  if (!members.empty()) {
    m_line += ',';
    m_line += members;
  }
  m_line += "}\n";
  Write(m_line);
}

void JsonLinesFile::Write(std::string_view line) {
  std::string reason;
  if (TryWrite(line, reason) || m_failureLogged) return;
  m_failureLogged = true;
  Log::Warning("cannot write " + m_path.string() + " (" + reason +
               "); later failures are not logged");
}

int JsonLinesFile::Open(std::string& reason) const {
  // O_APPEND: lines of copies sharing the file never interleave.
  constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC;
  int fd = ::open(m_path.c_str(), kFlags, 0644);
  // The folder is looked for only when it is missing, not at every line.
  if (fd < 0 && errno == ENOENT && m_path.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(m_path.parent_path(), error);
    if (error) {
      reason = error.message();
      return -1;
    }
    fd = ::open(m_path.c_str(), kFlags, 0644);
  }
  if (fd < 0) reason = std::strerror(errno);
  return fd;
}

bool JsonLinesFile::TryWrite(std::string_view line, std::string& reason) const {
  const int fd = Open(reason);
  if (fd < 0) return false;
  const bool appended = AppendWhole(fd, line, reason);
  // Some file systems report a failed write only at close (NFS, quota).
  if (::close(fd) != 0 && appended) {
    reason = std::strerror(errno);
    return false;
  }
  return appended;
}

}  // namespace engine
