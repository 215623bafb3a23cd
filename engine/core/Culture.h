#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// How numbers shown to the player are written: the separators of the device's culture and the
// .NET-like standard formats the game uses ("F2", "n0", "D").
//
// Formats: a letter, either case, and an optional precision of one or two digits.
//   F<p>  fixed point with p decimals (default 2), no grouping: 1234.5 "F1" -> "1234.5"
//   N<p>  like F, with the integer part grouped by threes: 1234567 "n0" -> "1,234,567"
//   D<p>  integers only: at least p digits, zero-padded, no grouping: 42 "D4" -> "0042"
// Values are rounded half away from zero on their exact decimal value, so 2.5 "F0" is "3" but
// 1.005 "F2" is "1.00" (the double is just below 1.005). A value that rounds to zero prints
// without a minus sign. NaN and infinities print as "NaN", "Infinity" and "-Infinity". A format
// outside this list logs an error and gives an empty string.
// Main thread only: Current() is shared state without a lock.
struct Culture {
  std::string decimalSeparator = ".";
  // UTF-8, may be several bytes (U+202F, U+00A0) or empty (the culture does not group).
  std::string groupSeparator = ",";

  bool operator==(const Culture&) const = default;

  // "." and ",", whatever the device says.
  static Culture Invariant() { return {}; }
  // Separators as given, e.g. (",", ".") for a culture with a decimal comma.
  static Culture FromSeparators(std::string decimalSeparator, std::string groupSeparator);
  // The numeric separators of a named locale ("de_DE.UTF-8"); "" means the one the environment
  // selects (LC_ALL, then LC_NUMERIC, then LANG). C, POSIX and locales that are not installed
  // give Invariant(). An empty group separator is kept: the locale does not group digits.
  // Never touches the process's global locale.
  static Culture FromLocale(const std::string& localeName);
  // FromLocale("") as read on the first call; the environment is not read again.
  static const Culture& System();

  // The culture Format uses by default; System() until SetCurrent is called.
  static const Culture& Current();
  static void SetCurrent(const Culture& culture);

  // The value in one of the formats above; an integer-only format ("D") on a double is refused.
  static std::string Format(double value, std::string_view format,
                            const Culture& culture = Current());
  // The general form of a single-precision value: the shortest digits that read back as it,
  // with the culture's decimal separator and no grouping ("30", "18.5", "-0.25", "1E+30");
  // NaN and infinities as Format writes them.
  static std::string FormatGeneral(float value, const Culture& culture = Current());
  // Integers are written exactly, whatever their size ("F2" of 2^63 - 1 ends in ".00").
  template <std::integral Integer>
  static std::string Format(Integer value, std::string_view format,
                            const Culture& culture = Current()) {
    static_assert(!std::same_as<Integer, bool>, "a bool is not a number to show");
    bool negative = false;
    if constexpr (std::signed_integral<Integer>) negative = value < 0;
    // Unsigned negation keeps the magnitude of the smallest signed value exact.
    const auto bits = static_cast<std::uint64_t>(value);
    return FormatInteger(negative, negative ? 0 - bits : bits, format, culture);
  }

 private:
  static std::string FormatInteger(bool negative, std::uint64_t magnitude, std::string_view format,
                                   const Culture& culture);
};

}  // namespace engine
