#pragma once

#include <limits>

namespace engine {

// Float helpers of everyday game code, and 2D Perlin noise.
class Mathf {
 public:
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest positive float (a denormal), not a tolerance: compare with Approximately.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  // value limited to [min, max]; reversed bounds are swapped rather than giving nonsense.
  static float Clamp(float value, float min, float max);
  static int Clamp(int value, int min, int max);
  static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  // a at t = 0, b at t = 1; t is clamped to [0, 1].
  static float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
  // As Lerp, but t beyond [0, 1] extrapolates.
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
  static float InverseLerp(float a, float b, float value);
  // Steps current towards target by at most maxDelta, never past it; a negative maxDelta
  // moves away.
  static float MoveTowards(float current, float target, float maxDelta);
  // True when a and b differ by less than a millionth of the larger magnitude (a float
  // rounding or two), with a tiny absolute floor so that values near 0 compare too.
  static bool Approximately(float a, float b);

  // t wrapped into [0, length), negatives included: Repeat(-1, 3) == 2. 0 when length <= 0.
  static float Repeat(float t, float length);
  // t bouncing between 0 and length: 0 at t = 0, length at t = length, 0 again at 2 * length.
  // 0 when length <= 0.
  static float PingPong(float t, float length);
  // From from to to with an ease in and out (zero slope at both ends); t clamped to [0, 1].
  static float SmoothStep(float from, float to, float t);

  // 1 for zero and positive values (as in Unity), -1 for negative ones.
  static float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
  // Nearest integer, halves to the even one: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2. Results beyond
  // the range of int saturate; NaN gives 0 (as do FloorToInt and CeilToInt).
  static int RoundToInt(float value);
  static int FloorToInt(float value);
  static int CeilToInt(float value);

  // Smooth 2D gradient noise in [0, 1], the same on every machine; exactly 0.5 at integer
  // points and repeating every 256 units along each axis. Non-finite input gives 0.5.
  static float PerlinNoise(float x, float y);
};

}  // namespace engine
