#pragma once

#include <string>
#include <string_view>

namespace engine {

// Appends JSON values to a text exactly as nlohmann::json's dump writes them with non-ASCII kept
// (the same escapes and number texts), into a buffer the caller keeps: nothing is allocated once
// the buffer has room, except for a string that is not UTF-8, which goes through the library to
// come out with its bad bytes replaced by U+FFFD the same way.
class JsonText {
 public:
  // The string in quotes, escaped.
  static void AppendString(std::string& text, std::string_view value);
  static void AppendInt(std::string& text, int value);
  // A finite number, written as the library writes a double: "0.1", "2.0", "1e-07".
  static void AppendNumber(std::string& text, double value);
};

}  // namespace engine
