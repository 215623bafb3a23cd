#pragma once

#include <array>
#include <charconv>
#include <string>

namespace engine {

// Numbers as log lines and error texts show them, the same on every machine: the shortest text
// that reads back as the value ("0.1", not "0.100000"; "-5", "1e+30", "nan", "inf").
class NumberText {
 public:
  // T is an integer or floating-point type. Allocates the returned text.
  template <class T>
  static std::string Shortest(T value) {
    std::array<char, 32> buffer{};
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
  }
};

}  // namespace engine
