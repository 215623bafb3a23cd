#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Reads JSON data files (levels, tuning) and reports their syntax errors as a designer can
// act on them: "<path>:<line>:<column>: <what is wrong>".
class JsonFile {
 public:
  // The parsed document, or nullopt after one error line when the file cannot be read or is not
  // valid JSON. Reads the whole file at once: call at load time, never per frame.
  static std::optional<nlohmann::json> Read(const std::filesystem::path& path);

  // The document parsed from text; syntax errors name `path` as the file the text came from.
  static std::optional<nlohmann::json> Parse(std::string_view text,
                                             const std::filesystem::path& path);
};

}  // namespace engine
