#include "engine/core/JsonFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>

#include "engine/core/JsonTreeBuilder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Describe(const fs::path& path, std::string_view problem, int error) {
  return path.string() + ": " + std::string(problem) + " (" +
         std::system_category().message(error) + ")";
}

std::string_view KindOf(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::fifo:
      return "a FIFO";
    case fs::file_type::socket:
      return "a socket";
    case fs::file_type::block:
    case fs::file_type::character:
      return "a device";
    default:
      return "of another kind";
  }
}

std::string NotRegular(const fs::path& path, fs::file_type type) {
  return path.string() + ": is " + std::string(KindOf(type)) + ", not a regular file";
}

std::string TooLarge(const fs::path& path, std::uintmax_t bytes, std::size_t maxBytes) {
  constexpr double kMegabyte = 1 << 20;
  char sizes[64];
  std::snprintf(sizes, sizeof sizes, "%.1f MB, more than the %.0f MB", bytes / kMegabyte,
                maxBytes / kMegabyte);
  return path.string() + ": is " + sizes + " this file may be";
}

// Reads to the end of an open regular file, or a byte past maxBytes when it holds more (it may
// grow while it is read); false with errno set when a read fails.
bool ReadAll(int fd, std::string& text, std::size_t maxBytes) {
  char buffer[65536];
  while (text.size() <= maxBytes) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return got == 0;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

// Checks again what was opened: the path may have been swapped for a FIFO since it was checked.
std::optional<std::string> ReadOpened(int fd, const fs::path& path, std::string& problem,
                                      std::size_t maxBytes) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    problem = Describe(path, "cannot be read", errno);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    std::error_code ignored;
    problem = NotRegular(path, fs::status(path, ignored).type());
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    problem = TooLarge(path, static_cast<std::uintmax_t>(info.st_size), maxBytes);
    return std::nullopt;
  }
  std::string text;
  if (!ReadAll(fd, text, maxBytes)) {
    problem = Describe(path, "cannot be read", errno);
    return std::nullopt;
  }
  if (text.size() > maxBytes) {
    problem = TooLarge(path, text.size(), maxBytes);
    return std::nullopt;
  }
  return text;
}

// The parser itself is iterative; only what walks the finished tree recurses, so the nesting
// bound keeps every document shallow enough for any later walk.
json ParseWithinBounds(std::string_view text) {
  json document;
  JsonTreeBuilder builder(document, JsonFile::kMaxDepth);
  json::sax_parse(text, &builder);
  return document;
}

struct TextPosition {
  std::size_t line;
  std::size_t column;
};

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// 1-based line and column of a 0-based byte index; columns count characters, not bytes, as an
// editor's status bar does.
TextPosition PositionOf(std::string_view text, std::size_t index) {
  const std::string_view before = text.substr(0, index);
  const std::size_t lineStart = before.rfind('\n') + 1;  // npos + 1 is 0: the first line
  const std::string_view line = before.substr(lineStart);
  const auto newlines = std::count(before.begin(), before.end(), '\n');
  const auto characters =
      std::count_if(line.begin(), line.end(), [](char c) { return !IsContinuationByte(c); });
  return {1 + static_cast<std::size_t>(newlines), 1 + static_cast<std::size_t>(characters)};
}

// nlohmann's texts start "[json.exception.parse_error.101] parse error at line 4, column 9: "
// with a position of its own; what follows the first ": " after the kind is the problem.
std::string_view ProblemOf(std::string_view what) {
  const std::size_t kindEnd = what.find("] ");
  if (kindEnd == std::string_view::npos) return what;
  what.remove_prefix(kindEnd + 2);
  if (!what.starts_with("parse error")) return what;
  const std::size_t positionEnd = what.find(": ");
  return positionEnd == std::string_view::npos ? what : what.substr(positionEnd + 2);
}

// "<path>:<line>:<column>: ", the start of a line about the byte at index.
std::string At(std::string_view text, const fs::path& path, std::size_t index) {
  const TextPosition position = PositionOf(text, index);
  return path.string() + ":" + std::to_string(position.line) + ":" +
         std::to_string(position.column) + ": ";
}

std::string SyntaxError(std::string_view text, const fs::path& path,
                        const json::parse_error& error) {
  // error.byte counts the characters read up to the offending one, so it is 1-based, and it is
  // one past the end when the input ran out.
  const std::size_t index = error.byte == 0 ? 0 : std::min(error.byte, text.size() + 1) - 1;
  return At(text, path, index) + std::string(ProblemOf(error.what()));
}

// Logs the problem when there is no value.
template <typename T>
std::optional<T> Logged(std::optional<T> value, const std::string& problem) {
  if (!value) Log::Error(problem);
  return value;
}

}  // namespace

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& path) {
  std::string problem;
  const std::optional<std::string> text = ReadText(path, problem);
  return text ? Parse(*text, path) : Logged<json>(std::nullopt, problem);
}

std::optional<nlohmann::json> JsonFile::Parse(std::string_view text,
                                              const std::filesystem::path& path) {
  std::string problem;
  return Logged(TryParse(text, path, problem), problem);
}

std::optional<std::string> JsonFile::ReadText(const std::filesystem::path& path,
                                              std::string& problem, std::size_t maxBytes) {
  std::error_code ignored;  // a missing file shows up as the open's error
  const fs::file_type type = fs::status(path, ignored).type();
  if (type != fs::file_type::regular && type != fs::file_type::not_found) {
    problem = NotRegular(path, type);
    return std::nullopt;
  }
  // Without O_NONBLOCK, opening a FIFO swapped in after the check waits for a writer for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    problem = Describe(path, "cannot be opened", errno);
    return std::nullopt;
  }
  std::optional<std::string> text = ReadOpened(fd, path, problem, maxBytes);
  ::close(fd);
  return text;
}

std::optional<nlohmann::json> JsonFile::TryParse(std::string_view text,
                                                 const std::filesystem::path& path,
                                                 std::string& problem) {
  // The parser takes a NUL byte for the end of the text and would accept whatever follows it.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    problem = At(text, path, nul) + "a NUL byte; this is not a text file";
    return std::nullopt;
  }
  try {
    return ParseWithinBounds(text);
  } catch (const JsonTreeBuilder::Refused& refused) {
    problem = path.string() + ": " + (refused.place.empty() ? "" : refused.place + ": ") +
              refused.problem;
  } catch (const json::parse_error& error) {
    problem = SyntaxError(text, path, error);
  } catch (const json::exception& error) {
    // Number overflow and the like come without a position.
    problem = path.string() + ": " + std::string(ProblemOf(error.what()));
  }
  return std::nullopt;
}

}  // namespace engine
