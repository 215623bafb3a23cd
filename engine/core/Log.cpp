#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

LogCapture* g_capture = nullptr;
int g_errorCount = 0;
LogLevel g_minimumLevel = LogLevel::Info;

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
  if (level == LogLevel::Error) ++g_errorCount;
  if (level < g_minimumLevel) return;
  for (LogCapture* capture = g_capture; capture != nullptr; capture = capture->m_outer) {
    capture->m_lines.push_back({level, std::string(text)});
    if (capture->m_echo == LogCapture::Echo::No) return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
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
