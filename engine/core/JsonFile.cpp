#include "engine/core/JsonFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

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

void ReportSyntaxError(std::string_view text, const std::filesystem::path& path,
                       const nlohmann::json::parse_error& error) {
  // error.byte counts the characters read up to the offending one, so it is 1-based, and it is
  // one past the end when the input ran out.
  const std::size_t index = error.byte == 0 ? 0 : std::min(error.byte, text.size() + 1) - 1;
  const TextPosition position = PositionOf(text, index);
  Log::Error(path.string() + ":" + std::to_string(position.line) + ":" +
             std::to_string(position.column) + ": " + std::string(ProblemOf(error.what())));
}

}  // namespace

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error(path.string() + ": cannot be opened");
    return std::nullopt;
  }
  const std::string text(std::istreambuf_iterator<char>(file), {});
  return Parse(text, path);
}

std::optional<nlohmann::json> JsonFile::Parse(std::string_view text,
                                              const std::filesystem::path& path) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    ReportSyntaxError(text, path, error);
  } catch (const nlohmann::json::exception& error) {
    // Number overflow and the like come without a position.
    Log::Error(path.string() + ": " + std::string(ProblemOf(error.what())));
  }
  return std::nullopt;
}

}  // namespace engine
