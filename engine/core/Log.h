#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// One line of the log, as a capture sees it.
struct LogLine {
  LogLevel level;
  std::string text;
};

// The engine's log: the game's fixed warning and error texts go through here.
// Lines go to stderr unless a LogCapture is active; every error line is counted.
class Log {
 public:
  static void Debug(std::string_view text);
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Error lines written since start-up or the last ResetErrorCount (captured ones included).
  static int errorCount();
  static void ResetErrorCount();

  // Lines below this level are dropped (default Info).
  static void SetMinimumLevel(LogLevel level);
  static LogLevel minimumLevel();
};

// While alive, collects every log line instead of printing it (the innermost capture wins).
// An echoing capture collects the lines and passes them on as well, to the capture outside it
// or to stderr: a tool that shows an error keeps it in the log.
class LogCapture {
 public:
  enum class Echo { No, Yes };

  explicit LogCapture(Echo echo = Echo::No);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return m_lines; }
  // True when some line of this level contains the text.
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { m_lines.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> m_lines;
  LogCapture* m_outer;
  Echo m_echo;
};

const char* ToString(LogLevel level);

}  // namespace engine
