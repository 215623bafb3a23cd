#include "game/core/ValueRange.h"

#include <array>
#include <charconv>
#include <type_traits>

namespace game {
namespace {

// The shortest text that reads back as the value: 0.1 gives "0.1", not "0.100000".
template <class T>
std::string Text(T value) {
  std::array<char, 32> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  return std::string(buffer.data(), end);
}

}  // namespace

template <class T>
bool ValueRange<T>::Contains(T value) const {
  const bool aboveMin = !min || (minExclusive ? value > *min : value >= *min);
  const bool belowMax = !max || (maxExclusive ? value < *max : value <= *max);
  return aboveMin && belowMax;
}

template <class T>
std::string ValueRange<T>::Expected() const {
  const std::string number = std::is_integral_v<T> ? "whole number" : "number";
  if (min == T{0} && minExclusive && !max) return "a positive " + number;
  // Ranges with bounds that are allowed read best in the words designers use for them.
  if (!minExclusive && !maxExclusive) {
    if (min && max) return "a " + number + " from " + Text(*min) + " to " + Text(*max);
    if (min) return "a " + number + " of " + Text(*min) + " or more";
    if (max) return "a " + number + " of " + Text(*max) + " or less";
    return "a " + number;
  }
  std::string text = "a " + number;
  if (min) text += (minExclusive ? " above " : " at least ") + Text(*min);
  if (min && max) text += " and";
  if (max) text += (maxExclusive ? " below " : " at most ") + Text(*max);
  return text;
}

template struct ValueRange<float>;
template struct ValueRange<int>;

}  // namespace game
