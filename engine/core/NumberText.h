#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

namespace engine {

// Numbers as log lines and error texts show them, the same on every machine: the shortest text
// that reads back as the value ("0.1", not "0.100000"; "-5", "1e+30", "nan", "inf"), with whole
// numbers below a quadrillion in plain digits ("100000", not "1e+05"), as designers write them.
class NumberText {
 public:
  // T is an integer or floating-point type. Allocates the returned text.
  template <class T>
  static std::string Shortest(T value) {
    if constexpr (std::is_floating_point_v<T>) {
      // Minus zero keeps its sign, which an integer would lose.
      const bool minusZero = value == 0 && std::signbit(value);
      if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < kPlainBelow &&
          !minusZero) {
        return Shortest(static_cast<long long>(value));
      }
    }
    std::array<char, 32> buffer{};
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
  }

 private:
  static constexpr double kPlainBelow = 1e15;
};

}  // namespace engine
