/*
 * Checks EvaluateEase against formulas worked out here in double precision. A table holds each
 * ease's value at halfway, and the tests add the exact end points, the approach to them, clamping
 * and the optional parameter. In forms mirror Out forms as 1 - Out(1 - t), which at halfway is
 * simply 1 - Out(0.5). The last test pins the names and numbers, which must keep their meaning
 * because numbers are stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kS = 1.70158;  // back overshoot

// Four parabolas that meet at height 1. Since 7.5625 is 2.75 squared, the first reaches 1 at t = 1
// / 2.75, and the later ones dip to 0.75, 0.9375 and 0.984375 midway through their spans. At t =
// 0.5 the second gives 0.015625 + 0.75 = 0.765625.
double OutBounce(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) return 7.5625 * (t - 1.5 / 2.75) * (t - 1.5 / 2.75) + 0.75;
  if (t < 2.5 / 2.75) return 7.5625 * (t - 2.25 / 2.75) * (t - 2.25 / 2.75) + 0.9375;
  return 7.5625 * (t - 2.625 / 2.75) * (t - 2.625 / 2.75) + 0.984375;
}

// Out-elastic with its envelope rescaled to vanish at the end.
double OutElastic(double t) {
  // Subtracting 2^-10 and dividing by 1 - 2^-10 makes the envelope exactly 1 at t = 0 and exactly
  // 0 at t = 1.
  const double envelope = (std::pow(2.0, -10 * t) - std::pow(2.0, -10)) / (1 - std::pow(2.0, -10));
  return 1 - envelope * std::cos(2 * kPi * t / 0.3);
}

// Takes progress that has already been shaped. The squared sine peaks at w = 0.2, 0.6 and 1 and
// returns to 0 at 0.4 and 0.8, so it ends on a peak.
double Flash(double w) {
  return std::pow(std::sin(kPi * 2.5 * w), 2);
}

struct EaseCase {
  Ease ease;
  double middle;  // the value at t = 0.5
};

// InOut forms are symmetric about the middle and give 0.5, and Flash(0.5) happens to give 0.5 too.
// InFlash and OutFlash pass the quadratic values 0.25 and 0.75 into Flash.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5},
    {Ease::InSine, 1 - std::cos(kPi / 4)},
    {Ease::OutSine, std::sin(kPi / 4)},
    {Ease::InOutSine, 0.5},
    {Ease::InQuad, 0.25},
    {Ease::OutQuad, 0.75},
    {Ease::InOutQuad, 0.5},
    {Ease::InCubic, 0.125},
    {Ease::OutCubic, 0.875},
    {Ease::InOutCubic, 0.5},
    {Ease::InQuart, 0.0625},
    {Ease::OutQuart, 0.9375},
    {Ease::InOutQuart, 0.5},
    {Ease::InQuint, 1.0 / 32},
    {Ease::OutQuint, 31.0 / 32},
    {Ease::InOutQuint, 0.5},
    {Ease::InExpo, (std::pow(2.0, 5) - 1) / 1023},
    {Ease::OutExpo, 1 - (std::pow(2.0, 5) - 1) / 1023},
    {Ease::InOutExpo, 0.5},
    {Ease::InCirc, 1 - std::sqrt(0.75)},
    {Ease::OutCirc, std::sqrt(0.75)},
    {Ease::InOutCirc, 0.5},
    {Ease::InElastic, 1 - OutElastic(0.5)},
    {Ease::OutElastic, OutElastic(0.5)},
    {Ease::InOutElastic, 0.5},
    {Ease::InBack, (kS + 1) * 0.125 - kS * 0.25},
    {Ease::OutBack, 1 + (kS + 1) * -0.125 + kS * 0.25},
    {Ease::InOutBack, 0.5},
    {Ease::InBounce, 1 - OutBounce(0.5)},
    {Ease::OutBounce, OutBounce(0.5)},
    {Ease::InOutBounce, 0.5},
    {Ease::Flash, Flash(0.5)},
    {Ease::InFlash, Flash(0.25)},
    {Ease::OutFlash, Flash(0.75)},
    {Ease::InOutFlash, Flash(0.5)},
};

TEST(Ease, EachMatchesItsFormulaAtStartMiddleAndEnd) {
  // A row left out of the table would otherwise go untested without notice.
  ASSERT_EQ(std::size(kCases), 35u);
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(ToString(c.ease));
    // The ends are compared exactly, so a tween lands on its end value; the middle allows for
    // float against double.
    EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.middle, 1e-5);
    EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
  }
}

TEST(Ease, EveryEaseLeavesZeroAndReachesOneWithoutAJump) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(ToString(c.ease));
    // The bound must admit curves that are steep at an end: OutCirc at 1e-6 is the square root of
    // about 2e-6, or 0.0014.
    EXPECT_NEAR(EvaluateEase(c.ease, 1e-6f), 0.0f, 2e-3);
    EXPECT_NEAR(EvaluateEase(c.ease, 1.0f - 1e-6f), 1.0f, 2e-3);
  }
  // The textbook forms of these miss their end points by about 1e-3.
  for (Ease ease : {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, Ease::InElastic, Ease::OutElastic,
                    Ease::InOutElastic}) {
    SCOPED_TRACE(ToString(ease));
    // Ten times tighter than the miss of 2^-10, about 0.00098, which the bound above would let
    // through.
    EXPECT_NEAR(EvaluateEase(ease, 1e-6f), 0.0f, 1e-4);
    EXPECT_NEAR(EvaluateEase(ease, 1.0f - 1e-6f), 1.0f, 1e-4);
  }
}

TEST(Ease, ProgressOutsideZeroToOneIsClamped) {
  // Progress itself has to be clamped: the InBack cubic taken at 1.5 would give about 5.29.
  EXPECT_EQ(EvaluateEase(Ease::OutBack, -0.5f), 0.0f);
  EXPECT_EQ(EvaluateEase(Ease::InBack, 1.5f), 1.0f);
}

TEST(Ease, ParameterShapesBackAndFlash) {
  // Without overshoot, back is cubic; a single flash is a plain in-out sine.
  EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.3f, 0.0f), EvaluateEase(Ease::InCubic, 0.3f), 1e-6);
  // One flash is the squared sine of half a turn's half, and sin^2(pi * t / 2) equals (1 - cos(pi
  // * t)) / 2.
  EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.3f, 1.0f), EvaluateEase(Ease::InOutSine, 0.3f), 1e-6);
  EXPECT_FLOAT_EQ(EaseDefaultParameter(Ease::OutBack), 1.70158f);
}

TEST(Ease, NamesAndNumbersRoundTrip) {
  for (int number = 1; number <= 35; ++number) {
    const std::optional<Ease> ease = EaseFromNumber(number);
    ASSERT_TRUE(ease.has_value()) << number;
    EXPECT_EQ(EaseFromName(ToString(*ease)), ease);
  }
  // Stored numbers never change.
  EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
  EXPECT_EQ(static_cast<int>(Ease::OutQuad), 6);
  EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 31);
  EXPECT_EQ(static_cast<int>(Ease::InOutFlash), 35);
  // A small first letter is accepted, but the rest must be a full name: a longer word that merely
  // begins like one gives nullopt.
  EXPECT_EQ(EaseFromName("inOutQuad"), Ease::InOutQuad);
  EXPECT_EQ(EaseFromName("InOutQuadratic"), std::nullopt);
  EXPECT_EQ(EaseFromNumber(0), std::nullopt);
  EXPECT_EQ(EaseFromNumber(36), std::nullopt);
}

}  // namespace
}  // namespace engine
