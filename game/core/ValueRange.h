#pragma once

#include <optional>
#include <string>

namespace game {

// The values a number in a data file may take, checked where the reader takes the value in,
// and how a fault names them: "a positive number", "a number of 0 or more", "a whole number
// from 1 to 5". A bound left empty is no bound; an exclusive bound is not itself allowed.
template <class T>
struct ValueRange {
  std::optional<T> min;
  bool minExclusive = false;
  std::optional<T> max;
  bool maxExclusive = false;

  static constexpr ValueRange Any() { return {}; }
  // Above 0.
  static constexpr ValueRange Positive() { return {T{0}, true, std::nullopt, false}; }
  // Above 0 and at most high.
  static constexpr ValueRange PositiveUpTo(T high) { return {T{0}, true, high, false}; }
  static constexpr ValueRange AtLeast(T low) { return {low, false, std::nullopt, false}; }
  // From low to high, both allowed.
  static constexpr ValueRange Between(T low, T high) { return {low, false, high, false}; }

  bool Contains(T value) const;
  // What a value must be, as it follows "expected " in an error line.
  std::string Expected() const;
};

using NumberRange = ValueRange<float>;
using IntRange = ValueRange<int>;

extern template struct ValueRange<float>;
extern template struct ValueRange<int>;

}  // namespace game
