#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Reads JSON data files (levels, tuning, preferences) and reports their problems as a designer
// can act on them: "<path>:<line>:<column>: <what is wrong>".
class JsonFile {
 public:
  // Deeper documents are refused while parsing, so no later recursive walk of one (copy, dump,
  // destruction) can run out of stack; real data files nest a handful of levels.
  static constexpr int kMaxDepth = 64;
  // Larger files are refused before they are read: a level or the game data is some kilobytes,
  // and a file of many megabytes would stall the start for minutes and fill the memory.
  static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

  // The parsed document, or nullopt after one error line when the file is not a regular file,
  // is larger than kMaxBytes, cannot be read, is not valid JSON (a NUL byte included), nests
  // deeper than kMaxDepth or gives a key twice in one object. Reads the whole file at once: call
  // at load time, never per frame.
  static std::optional<nlohmann::json> Read(const std::filesystem::path& path);

  // The document parsed from text; errors name `path` as the file the text came from.
  static std::optional<nlohmann::json> Parse(std::string_view text,
                                             const std::filesystem::path& path);

  // The bytes of a regular file of at most maxBytes, or nullopt with the error line in
  // `problem` (nothing logged). A folder, FIFO or device is refused without opening it, so it
  // can never block the caller.
  static std::optional<std::string> ReadText(const std::filesystem::path& path,
                                             std::string& problem,
                                             std::size_t maxBytes = kMaxBytes);
  // Parse with the error line put in `problem` instead of the log.
  static std::optional<nlohmann::json> TryParse(std::string_view text,
                                                const std::filesystem::path& path,
                                                std::string& problem);
};

}  // namespace engine
