/*
 * Tests a number against optional bounds and puts the same bounds into words, so both methods must
 * treat an empty or exclusive bound alike.
 */
#include "game/core/ValueRange.h"

#include <type_traits>

#include "engine/core/NumberText.h"

namespace game {

using engine::NumberText;

template <class T>
bool ValueRange<T>::Contains(T value) const {
  // An empty bound passes before it is dereferenced. NaN fails every comparison, so one bound is
  // enough to refuse it.
  const bool aboveMin = !min || (minExclusive ? value > *min : value >= *min);
  const bool belowMax = !max || (maxExclusive ? value < *max : value <= *max);
  return aboveMin && belowMax;
}

template <class T>
std::string ValueRange<T>::Expected() const {
  const std::string number = std::is_integral_v<T> ? "whole number" : "number";
  // An empty min never equals 0, so an unbounded range doesn't match here.
  if (min == T{0} && minExclusive && !max) return "a positive " + number;
  // Ranges with bounds that are allowed read best in the words designers use for them.
  if (!minExclusive && !maxExclusive) {
    if (min && max)
      return "a " + number + " from " + NumberText::Shortest(*min) + " to " +
             NumberText::Shortest(*max);
    if (min) return "a " + number + " of " + NumberText::Shortest(*min) + " or more";
    if (max) return "a " + number + " of " + NumberText::Shortest(*max) + " or less";
    return "a " + number;
  }
  // At least one bound is exclusive here: above 0 up to 5 reads "a number above 0 and at most 5".
  std::string text = "a " + number;
  if (min) text += (minExclusive ? " above " : " at least ") + NumberText::Shortest(*min);
  if (min && max) text += " and";
  if (max) text += (maxExclusive ? " below " : " at most ") + NumberText::Shortest(*max);
  return text;
}

template struct ValueRange<float>;
template struct ValueRange<int>;

}  // namespace game
