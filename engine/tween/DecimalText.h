#pragma once

#include <charconv>
#include <cstddef>
#include <string_view>

namespace engine {

// An int written in decimal into a buffer of its own, so that per-object ids ("damageText"
// followed by an object number) are built and matched without touching the heap.
class DecimalText {
 public:
  explicit DecimalText(int number)
      : m_size(static_cast<std::size_t>(
            std::to_chars(m_digits, m_digits + sizeof(m_digits), number).ptr - m_digits)) {}

  std::string_view view() const { return {m_digits, m_size}; }

 private:
  char m_digits[12];  // "-2147483648" fits
  std::size_t m_size;
};

}  // namespace engine
