#include "engine/core/Culture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

enum class Style { Fixed, Grouped, Whole };

struct NumberFormat {
  Style style;
  int precision;
};

// Room for the 309 integer digits of the largest double, the point, one decimal more than the
// largest precision (99, two digits) for tie detection and a carry digit in front.
constexpr std::size_t kDigitBufferSize = 512;

std::optional<NumberFormat> ParseFormat(std::string_view format) {
  if (format.empty() || format.size() > 3) return std::nullopt;
  NumberFormat parsed{};
  switch (format[0]) {
    case 'F':
    case 'f':
      parsed = {Style::Fixed, 2};
      break;
    case 'N':
    case 'n':
      parsed = {Style::Grouped, 2};
      break;
    case 'D':
    case 'd':
      parsed = {Style::Whole, 0};
      break;
    default:
      return std::nullopt;
  }
  const std::string_view digits = format.substr(1);
  if (digits.empty()) return parsed;
  parsed.precision = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return std::nullopt;
    parsed.precision = parsed.precision * 10 + (digit - '0');
  }
  return parsed;
}

std::string RefuseFormat(std::string_view format) {
  Log::Error("Culture: unsupported number format \"" + std::string(format) + "\"");
  return {};
}

// Halfway points between numbers of d decimals are (2k + 1) / (2 * 10^d). A double is a binary
// fraction, so it can only be one when the 5^d cancels into the numerator, which leaves an odd
// multiple of 2^-(d + 1). ldexp is exact, so the test is too.
bool IsExactTie(double magnitude, int decimals) {
  const double scaled = std::ldexp(magnitude, decimals + 1);
  return std::isfinite(scaled) && scaled == std::trunc(scaled) && std::fmod(scaled, 2.0) == 1.0;
}

// Adds one unit in the last place of a digit string that may contain a point; returns the new
// start, one character earlier when the carry runs out of digits.
char* IncrementDigits(char* first, char* last) {
  for (char* digit = last; digit != first;) {
    --digit;
    if (*digit == '.') continue;
    if (*digit != '9') {
      ++*digit;
      return first;
    }
    *digit = '0';
  }
  *--first = '1';
  return first;
}

// The magnitude in fixed point with the given decimals, rounded half away from zero. to_chars
// rounds exactly but sends ties to even, so ties are written with their final 5 and rounded up
// by hand. The text uses '.' and lives in the buffer.
std::string_view FixedDigits(double magnitude, int decimals,
                             std::array<char, kDigitBufferSize>& buffer) {
  char* const first = buffer.data() + 1;  // leaves room for a carry
  const bool tie = IsExactTie(magnitude, decimals);
  char* last = std::to_chars(first, buffer.data() + buffer.size(), magnitude,
                             std::chars_format::fixed, tie ? decimals + 1 : decimals)
                   .ptr;
  if (!tie) return {first, last};
  --last;                     // the 5
  if (decimals == 0) --last;  // the point before it
  char* const start = IncrementDigits(first, last);
  return {start, last};
}

void AppendGrouped(std::string& text, std::string_view digits, const std::string& separator) {
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
    text += digits[i];
  }
}

// Sign, integer digits (grouped on request) and the fraction padded with zeros to `decimals`.
std::string Compose(bool negative, std::string_view integerDigits, std::string_view fraction,
                    int decimals, bool grouped, const Culture& culture) {
  std::string text;
  text.reserve(1 + integerDigits.size() * (1 + culture.groupSeparator.size()) +
               culture.decimalSeparator.size() + static_cast<std::size_t>(decimals));
  if (negative) text += '-';
  if (grouped) {
    AppendGrouped(text, integerDigits, culture.groupSeparator);
  } else {
    text += integerDigits;
  }
  if (decimals == 0) return text;
  text += culture.decimalSeparator;
  text += fraction;
  text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
  return text;
}

std::string EnvironmentLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

bool IsPlainC(std::string_view name) {
  return name == "C" || name == "POSIX" || name.starts_with("C.");
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Locale strings come in the locale's own character set; the game's texts are UTF-8.
std::optional<std::string> ToUtf8(std::string text, const char* codeset) {
  if (IsAscii(text) || std::string_view(codeset) == "UTF-8") return text;
  const iconv_t converter = iconv_open("UTF-8", codeset);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::array<char, 32> converted{};
  char* in = text.data();
  std::size_t inLeft = text.size();
  char* out = converted.data();
  std::size_t outLeft = converted.size();
  const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1)) return std::nullopt;
  return std::string(converted.data(), out);
}

Culture& CurrentCulture() {
  static Culture current = Culture::System();
  return current;
}

}  // namespace

Culture Culture::FromSeparators(std::string decimalSeparator, std::string groupSeparator) {
  return {std::move(decimalSeparator), std::move(groupSeparator)};
}

Culture Culture::FromLocale(const std::string& localeName) {
  const std::string name = localeName.empty() ? EnvironmentLocaleName() : localeName;
  if (IsPlainC(name)) return Invariant();
  // The character set belongs to LC_CTYPE, so both categories are taken from the same name.
  const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, name.c_str(), locale_t{});
  if (locale == locale_t{}) return Invariant();
  const char* codeset = nl_langinfo_l(CODESET, locale);
  auto decimal = ToUtf8(nl_langinfo_l(RADIXCHAR, locale), codeset);
  auto group = ToUtf8(nl_langinfo_l(THOUSEP, locale), codeset);
  freelocale(locale);
  if (!decimal || !group || decimal->empty()) return Invariant();
  return FromSeparators(std::move(*decimal), std::move(*group));
}

const Culture& Culture::System() {
  static const Culture system = FromLocale("");
  return system;
}

const Culture& Culture::Current() {
  return CurrentCulture();
}

void Culture::SetCurrent(const Culture& culture) {
  CurrentCulture() = culture;
}

std::string Culture::Format(double value, std::string_view format, const Culture& culture) {
  const auto parsed = ParseFormat(format);
  if (!parsed || parsed->style == Style::Whole) return RefuseFormat(format);
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  std::array<char, kDigitBufferSize> buffer;
  const std::string_view digits = FixedDigits(std::fabs(value), parsed->precision, buffer);
  const std::size_t point = digits.find('.');
  const std::string_view integerDigits = digits.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : digits.substr(point + 1);
  // A value that rounds to zero shows no sign, as the player would not expect "-0.0".
  const bool negative = std::signbit(value) && digits.find_first_not_of("0.") != digits.npos;
  return Compose(negative, integerDigits, fraction, parsed->precision,
                 parsed->style == Style::Grouped, culture);
}

std::string Culture::FormatGeneral(float value, const Culture& culture) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Whole values below 10^15 in plain digits, as designers write them; others in the shortest
  // form, with an upper-case exponent.
  const bool plain = std::trunc(value) == value && std::fabs(value) < 1e15f;
  std::array<char, kDigitBufferSize> buffer;
  const auto written = plain ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                             std::chars_format::fixed)
                             : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  std::string text;
  for (const char* c = buffer.data(); c != written.ptr; ++c) {
    if (*c == '.') {
      text += culture.decimalSeparator;
    } else {
      text += *c == 'e' ? 'E' : *c;
    }
  }
  return text == "-0" ? "0" : text;
}

std::string Culture::FormatInteger(bool negative, std::uint64_t magnitude, std::string_view format,
                                   const Culture& culture) {
  const auto parsed = ParseFormat(format);
  if (!parsed) return RefuseFormat(format);
  std::array<char, 20> buffer;
  const char* last = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude).ptr;
  const std::string_view digits(buffer.data(), last);
  if (parsed->style != Style::Whole) {
    return Compose(negative, digits, {}, parsed->precision, parsed->style == Style::Grouped,
                   culture);
  }
  std::string text;
  const std::size_t width = std::max(digits.size(), static_cast<std::size_t>(parsed->precision));
  text.reserve(1 + width);
  if (negative) text += '-';
  text.append(width - digits.size(), '0');
  text += digits;
  return text;
}

}  // namespace engine
