#include "engine/core/JsonText.h"

#include <array>
#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// What a lead byte starts: the length of its sequence (0 for a byte that starts none) and the
// range of the second byte, which rules out overlong forms, surrogates and code points past
// U+10FFFF.
struct Lead {
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
};

Lead LeadOf(unsigned char byte) {
  if (byte < 0x80) return {1};
  if (byte >= 0xC2 && byte <= 0xDF) return {2};
  if (byte == 0xE0) return {3, 0xA0};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3};
  if (byte == 0xF0) return {4, 0x90};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  if (byte >= 0xF1 && byte <= 0xF3) return {4};
  return {};
}

// The length of the well-formed UTF-8 sequence at the start of the text, or 0 when there is none.
std::size_t SequenceLength(std::string_view text) {
  const Lead lead = LeadOf(static_cast<unsigned char>(text[0]));
  if (text.size() < lead.length) return 0;
  if (lead.length <= 1) return lead.length;  // ASCII, or no lead byte at all
  const auto second = static_cast<unsigned char>(text[1]);
  if (second < lead.low || second > lead.high) return 0;
  for (std::size_t i = 2; i < lead.length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[i]))) return 0;
  }
  return lead.length;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = SequenceLength(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

// The characters with an escape of their own; other control characters are written as \u00XX.
constexpr std::pair<char, std::string_view> kShortEscapes[] = {
    {'"', "\\\""}, {'\\', "\\\\"}, {'\b', "\\b"}, {'\t', "\\t"},
    {'\n', "\\n"}, {'\f', "\\f"},  {'\r', "\\r"},
};

void AppendEscaped(std::string& text, char character) {
  for (const auto& [escaped, escape] : kShortEscapes) {
    if (character == escaped) {
      text += escape;
      return;
    }
  }
  const auto byte = static_cast<unsigned char>(character);
  if (byte >= 0x20) {
    text += character;
    return;
  }
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  text += "\\u00";
  text += kHexDigits[byte >> 4];
  text += kHexDigits[byte & 0xF];
}

}  // namespace

void JsonText::AppendString(std::string& text, std::string_view value) {
  if (!IsUtf8(value)) {
    text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  text += '"';
  for (const char character : value) AppendEscaped(text, character);
  text += '"';
}

void JsonText::AppendInt(std::string& text, int value) {
  std::array<char, 16> digits{};
  char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  text.append(digits.data(), end);
}

void JsonText::AppendNumber(std::string& text, double value) {
  // The library's own shortest-digits writer, so the text matches what its dump gives.
  std::array<char, 64> digits{};
  char* const end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
  text.append(digits.data(), end);
}

}  // namespace engine
