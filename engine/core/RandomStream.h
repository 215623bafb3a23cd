#pragma once

#include <cstdint>

namespace engine {

// A random generator of its own (PCG32, O'Neill, pcg-random.org): the shared Random draws from
// one, and a part that must leave the shared sequence as it is (the bot's input noise) keeps
// another. Results depend only on the seed and the order of calls, on every machine.
class RandomStream {
 public:
  // A stream started from seed; the same seed gives the same sequence.
  constexpr explicit RandomStream(std::uint32_t seed = 0) { InitState(seed); }

  // Restarts the sequence from seed.
  constexpr void InitState(std::uint32_t seed) {
    m_state = 0;
    Next();
    m_state += seed;
    Next();
  }

  // An integer in [minInclusive, maxExclusive), every value equally likely. When max == min,
  // min. When max < min the roles swap but max stays excluded: a value in [max + 1, min].
  int Range(int minInclusive, int maxExclusive);
  // A float in [min, max], both ends reachable; the bounds are swapped when min > max.
  float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1], both ends reachable.
  float value();

 private:
  // 32 random bits: the 64-bit LCG state's xorshift-and-rotate output.
  constexpr std::uint32_t Next() {
    const std::uint64_t old = m_state;
    m_state = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
  }
  // A value in [0, bound) without modulo bias; bound > 0.
  std::uint32_t Below(std::uint32_t bound);

  static constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
  // Any odd increment selects a stream; this is the reference implementation's default.
  static constexpr std::uint64_t kIncrement = 1442695040888963407ull;
  std::uint64_t m_state = 0;
};

}  // namespace engine
