/*
 * Turns an ease number and a time into eased progress through a table of plain functions. Each
 * family is written once, in its in form; Sided mirrors that into the out and in-out forms, and
 * templates turn every pairing into a function of its own for the table. The numbering of Ease
 * carries much of this: kNames, AddFamily, IsFlash and FamilyOf all depend on its order. The
 * formulas expect t inside (0, 1), which the inline EvaluateEase ensures.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kFlashCount = 3.0f;
// In-out back scales the overshoot so that it overshoots by the same 10 % of the whole change
// as in-back; in-out elastic wobbles at a longer period likewise.
constexpr float kInOutBackScale = 1.525f;
constexpr float kInOutElasticScale = 1.5f;

// In the order of Ease but starting at 0, so the name of ease n is entry n - 1.
constexpr std::array<std::string_view, 35> kNames = {
    "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",     "OutQuad",
    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",    "OutQuart",
    "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",     "OutExpo",
    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",  "OutElastic",
    "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",   "OutBounce",
    "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash",
};

// The eases from InSine to InOutBounce come in threes of one family: in, out, in-out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };

// Four parabolas that meet at height 1, with low points at 0.75, 0.9375 and 0.984375 after the
// first landing. For t = 0.5 the second applies: 0.5 - 1.5 / 2.75 is about -0.045, which gives
// 0.0156 + 0.75 = 0.766.
float OutBounce(float t) {
  constexpr float kScale = 7.5625f;
  constexpr float kSpan = 2.75f;
  if (t < 1.0f / kSpan) return kScale * t * t;
  if (t < 2.0f / kSpan) {
    t -= 1.5f / kSpan;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kScale * t * t + 0.984375f;
}

// Textbook in-elastic mirrored from the out form, with the envelope rescaled to end at 0.
float InElastic(float t, float period) {
  // The time left: at t = 1 it is 0, where envelope and cosine are both 1. At t = 0 the envelope
  // equals the floor, which the subtraction turns into exactly 0.
  const float u = 1.0f - t;
  const float floor = std::exp2(-10.0f);
  const float envelope = (std::exp2(-10.0f * u) - floor) / (1.0f - floor);
  return envelope * std::cos(2.0f * kPi * u / period);
}

float In(Family family, float t, float parameter) {
  switch (family) {
    case Family::Sine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      // The bare power would start at 1/1024; taking off 1 and dividing by 1023 stretches it over
      // 0..1.
      return (std::exp2(10.0f * t) - 1.0f) / (std::exp2(10.0f) - 1.0f);
    case Family::Circ:
      // The max keeps rounding from handing a negative number to the square root.
      return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Family::Elastic:
      return InElastic(t, parameter);
    case Family::Back:
      // Dips below 0 first: with the default parameter, t = 0.5 gives 0.338 - 0.425, about -0.088.
      return (parameter + 1.0f) * t * t * t - parameter * t * t;
    case Family::Bounce:
      // The bounce is written in its out form, so this mirrors it, and Sided mirrors it back for
      // OutBounce.
      return 1.0f - OutBounce(1.0f - t);
  }
  return t;
}

// The defaults become 1.70158 * 1.525, about 2.595, for back and 0.3 * 1.5 = 0.45 for elastic.
float InOutParameter(Family family, float parameter) {
  if (family == Family::Back) return parameter * kInOutBackScale;
  if (family == Family::Elastic) return parameter * kInOutElasticScale;
  return parameter;
}

// Out is the in form turned by half a turn: quad at t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
// In-out plays the in form at double speed and half height, then its mirror image: quad gives
// 0.125 at t = 0.25 and 0.875 at t = 0.75.
float Sided(Family family, Side side, float t, float parameter) {
  switch (side) {
    case Side::In:
      return In(family, t, parameter);
    case Side::Out:
      return 1.0f - In(family, 1.0f - t, parameter);
    case Side::InOut: {
      const float p = InOutParameter(family, parameter);
      return t < 0.5f ? In(family, 2.0f * t, p) / 2.0f
                      : 1.0f - In(family, 2.0f - 2.0f * t, p) / 2.0f;
    }
  }
  return t;
}

// Blinks along w: a plain function of time for Flash itself.
float Flash(float w, float count) {
  // With count 3 the angle runs to 2.5 pi, so the square peaks at w = 0.2, 0.6 and 1. A whole
  // count ends on a peak; counts below 1 are raised to 1.
  const float s = std::sin(kPi * (std::max(count, 1.0f) - 0.5f) * w);
  return s * s;
}

float LinearCurve(float t, float /*parameter*/) {
  return t;
}

// The blinks of the other flashes follow in-, out- or in-out-quad time.
template <Side warp>
float WarpedFlashCurve(float t, float count) {
  // Quad takes no parameter, so the count goes to Flash alone.
  return Flash(Sided(Family::Quad, warp, t, 0.0f), count);
}

template <Family family, Side side>
float SidedCurve(float t, float parameter) {
  return Sided(family, side, t, parameter);
}

// Relies on the in, out and in-out eases of a family having consecutive numbers: InSine fills
// entries 2, 3 and 4.
template <Family family>
constexpr void AddFamily(std::array<EaseCurve, 36>& curves, Ease in) {
  const auto at = static_cast<std::size_t>(in);
  curves[at] = &SidedCurve<family, Side::In>;
  curves[at + 1] = &SidedCurve<family, Side::Out>;
  curves[at + 2] = &SidedCurve<family, Side::InOut>;
}

// Has to fill all 36 entries, as EvaluateEase calls the one it finds without a null check.
constexpr std::array<EaseCurve, 36> MakeCurves() {
  std::array<EaseCurve, 36> curves{};
  curves[0] = &LinearCurve;
  curves[static_cast<std::size_t>(Ease::Linear)] = &LinearCurve;
  AddFamily<Family::Sine>(curves, Ease::InSine);
  AddFamily<Family::Quad>(curves, Ease::InQuad);
  AddFamily<Family::Cubic>(curves, Ease::InCubic);
  AddFamily<Family::Quart>(curves, Ease::InQuart);
  AddFamily<Family::Quint>(curves, Ease::InQuint);
  AddFamily<Family::Expo>(curves, Ease::InExpo);
  AddFamily<Family::Circ>(curves, Ease::InCirc);
  AddFamily<Family::Elastic>(curves, Ease::InElastic);
  AddFamily<Family::Back>(curves, Ease::InBack);
  AddFamily<Family::Bounce>(curves, Ease::InBounce);
  curves[static_cast<std::size_t>(Ease::Flash)] = &Flash;
  curves[static_cast<std::size_t>(Ease::InFlash)] = &WarpedFlashCurve<Side::In>;
  curves[static_cast<std::size_t>(Ease::OutFlash)] = &WarpedFlashCurve<Side::Out>;
  curves[static_cast<std::size_t>(Ease::InOutFlash)] = &WarpedFlashCurve<Side::InOut>;
  return curves;
}

bool IsFlash(Ease ease) {
  return ease >= Ease::Flash;
}

// Holds only for InSine to InOutBounce, and only while Family lists the families in the order of
// Ease: InOutCubic is 10, and (10 - 2) / 3 = 2 is Cubic.
Family FamilyOf(Ease ease) {
  return static_cast<Family>((static_cast<int>(ease) - static_cast<int>(Ease::InSine)) / 3);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // tolower is undefined for negative values, which a plain char may hold, hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

// Filled at compile time, so static initialisers elsewhere can already evaluate eases.
constinit const std::array<EaseCurve, 36> kEaseCurves = MakeCurves();

float EaseDefaultParameter(Ease ease) {
  // Flash and linear eases are answered first because FamilyOf has no family for them.
  if (IsFlash(ease)) return kFlashCount;
  if (ease == Ease::Linear) return 0.0f;
  switch (FamilyOf(ease)) {
    case Family::Back:
      return kBackOvershoot;
    case Family::Elastic:
      return kElasticPeriod;
    default:
      return 0.0f;
  }
}

float EvaluateEase(Ease ease, float t) {
  return EvaluateEase(ease, t, EaseDefaultParameter(ease));
}

std::string_view ToString(Ease ease) {
  return EaseFromNumber(static_cast<int>(ease)) ? kNames[static_cast<std::size_t>(ease) - 1]
                                                : std::string_view("Unknown");
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (EqualIgnoringCase(kNames[i], name)) return static_cast<Ease>(i + 1);
  }
  return std::nullopt;
}

std::optional<Ease> EaseFromNumber(int number) {
  // Checked as an int, before the cast narrows to 8 bits: 257 would otherwise come out as 1,
  // Linear.
  if (number < static_cast<int>(Ease::Linear) || number > static_cast<int>(Ease::InOutFlash)) {
    return std::nullopt;
  }
  return static_cast<Ease>(number);
}

}  // namespace engine
