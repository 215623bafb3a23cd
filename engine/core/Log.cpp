/*
 * Passes each log line through one level filter, then outward along the chain of active captures,
 * and on to stderr if none of them stops it. The head of the chain, the error count and the
 * minimum level are plain globals without locking. A capture links itself in when built and
 * restores its predecessor when destroyed, so captures must end in the reverse order of their
 * creation.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

LogCapture* g_capture = nullptr;
int g_errorCount = 0;
LogLevel g_minimumLevel = LogLevel::Info;

// Texts often carry what a file said: a NUL would cut the line short and other control bytes
// could drive the terminal, so they are shown as \xNN.
void WritePrintable(std::string_view text) {
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative, hence below 0x20, and get
    // escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      std::fprintf(stderr, "\\x%02x", byte);
    } else {
      std::fputc(c, stderr);
    }
  }
}

}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Log::Debug(std::string_view text) {
  Write(LogLevel::Debug, text);
}
void Log::Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
  Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
  // Counted before the filter and the captures, so neither keeps an error out of the count.
  if (level == LogLevel::Error) ++g_errorCount;
  if (level < g_minimumLevel) return;
  // Innermost first. With an echoing capture inside a silent one, both store the line and stderr
  // gets nothing. The stored text is the raw one, without \xNN.
  for (LogCapture* capture = g_capture; capture != nullptr; capture = capture->m_outer) {
    capture->m_lines.push_back({level, std::string(text)});
    if (capture->m_echo == LogCapture::Echo::No) return;
  }
  std::fprintf(stderr, "[%s] ", ToString(level));
  WritePrintable(text);
  std::fputc('\n', stderr);
}

int Log::errorCount() {
  return g_errorCount;
}
void Log::ResetErrorCount() {
  g_errorCount = 0;
}
void Log::SetMinimumLevel(LogLevel level) {
  g_minimumLevel = level;
}
LogLevel Log::minimumLevel() {
  return g_minimumLevel;
}

LogCapture::LogCapture(Echo echo) : m_outer(g_capture), m_echo(echo) {
  g_capture = this;
}
LogCapture::~LogCapture() {
  g_capture = m_outer;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(m_lines.begin(), m_lines.end(), [&](const LogLine& line) {
    return line.level == level && line.text.find(text) != std::string::npos;
  });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(),
                                        [&](const LogLine& line) { return line.level == level; }));
}

}  // namespace engine
