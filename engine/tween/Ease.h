#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The shape of a tween's progress over time. Level data stores eases by number, so the numbers
// are fixed for good: they follow the order common in tweening tools (0 is left unused, so a
// missing number in a data file is caught rather than read as linear). Never renumber.
//
// Every ease gives exactly 0 at t = 0 and exactly 1 at t = 1, and is continuous in between.
// Three families take a parameter (EaseDefaultParameter gives the default):
// - Back: the overshoot s (1.70158, about 10 % past the end); InBack(t) = (s + 1) t^3 - s t^2.
// - Elastic: the period p of the wobble in units of t (0.3; in-out uses 1.5 p per half). The
//   wobble's envelope 2^(-10 t) is rescaled to reach exactly 0 at the end, so the textbook jump
//   at the end point is gone.
// - Flash: the number n of times the value reaches 1 (3). Flash(t) = sin^2(pi (n - 1/2) w(t)):
//   it blinks 0 -> 1 -> 0 ... and ends on 1. w is linear for Flash, in-quad for InFlash (the
//   blinks speed up), out-quad for OutFlash (they slow down) and in-out-quad for InOutFlash.
// Expo is rescaled too: InExpo(t) = (2^(10 t) - 1) / (2^10 - 1), so it starts at exactly 0.
enum class Ease : std::uint8_t {
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  Flash = 32,
  InFlash = 33,
  OutFlash = 34,
  InOutFlash = 35,
};

// The ease every tween starts with.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// An ease's formula as a plain function of t strictly inside (0, 1) and the family's parameter;
// the end points are EvaluateEase's business.
using EaseCurve = float (*)(float t, float parameter);
// Indexed by the ease's number; entry 0 is linear.
extern const std::array<EaseCurve, 36> kEaseCurves;

// Eased progress for t in [0, 1] (t outside is clamped), with the family's default parameter.
float EvaluateEase(Ease ease, float t);
// Same, with the family's parameter (see above); eases without one ignore it. Inline, as every
// running tween calls it every frame.
inline float EvaluateEase(Ease ease, float t, float parameter) {
  // The formulas are only close to the end points; the ends themselves are exact by rule.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const auto number = static_cast<std::size_t>(ease);
  return number < kEaseCurves.size() ? kEaseCurves[number](t, parameter) : t;
}

// Overshoot for Back, period for Elastic, flash count for Flash; 0 for the other eases.
float EaseDefaultParameter(Ease ease);

// The enumerator's name, e.g. "InOutQuad".
std::string_view ToString(Ease ease);
// The ease of that name, case ignored ("inOutQuad" works); nullopt for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
// The ease of that stored number; nullopt outside 1..35.
std::optional<Ease> EaseFromNumber(int number);

}  // namespace engine
