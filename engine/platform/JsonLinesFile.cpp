#include "engine/platform/JsonLinesFile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string UtcTimestamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto milliseconds = duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + length, sizeof text - length, ".%03dZ",
                static_cast<int>(milliseconds.count()));
  return text;
}

}  // namespace

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : m_path(std::move(path)) {
}

void JsonLinesFile::Append(const nlohmann::ordered_json& record) {
  nlohmann::ordered_json line = {{"time", UtcTimestamp()}};
  line.update(record);
  // Invalid UTF-8 in a name must not throw mid-game; it is written replaced instead.
  const std::string text =
      line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  std::string reason;
  if (TryWrite(text, reason) || m_failureLogged) return;
  m_failureLogged = true;
  Log::Warning("cannot write " + m_path.string() + " (" + reason +
               "); later failures are not logged");
}

bool JsonLinesFile::TryWrite(const std::string& line, std::string& reason) const {
  std::error_code error;
  if (m_path.has_parent_path()) std::filesystem::create_directories(m_path.parent_path(), error);
  if (error) {
    reason = error.message();
    return false;
  }
  std::ofstream file(m_path, std::ios::app | std::ios::binary);
  if (file) file << line << std::flush;
  if (file) return true;
  reason = errno != 0 ? std::strerror(errno) : "write failed";
  return false;
}

}  // namespace engine
