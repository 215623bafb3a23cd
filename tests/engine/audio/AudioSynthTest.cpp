/*
 * Checks the synthesised sound effects by measuring their samples instead of comparing them with
 * stored audio: peak, quiet ends, length, repeatability and pitch. Pitch comes from CrossingHz,
 * which counts sign changes in a time window, so a glide shows as a difference between an early
 * and a late window. The Envelope test pins the level curve at chosen times, and the last test
 * covers a lookup that fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSynth.h"
#include "engine/audio/Envelope.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Dominant frequency of a window, from its zero crossings (two a period).
float CrossingHz(const AudioClip& clip, float fromSeconds, float toSeconds) {
  const auto samples = clip.samples();
  const auto from = static_cast<std::size_t>(fromSeconds * AudioClip::kSampleRate);
  const auto to = static_cast<std::size_t>(toSeconds * AudioClip::kSampleRate);
  int crossings = 0;
  // Starts one past the window's first sample because each step looks back at i - 1. Nothing
  // checks the upper end, so the window must lie inside the clip.
  for (std::size_t i = from + 1; i < to; ++i) {
    if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++crossings;
  }
  // One crossing more or less shifts the result by 1 / (2 * window): in a 0.06 s window that is
  // about 8 Hz, well within the tolerance of 60 used below.
  return static_cast<float>(crossings) / 2.0f / (toSeconds - fromSeconds);
}

TEST(Envelope, PassesThroughItsLevelsAndEndsSilent) {
  // The stages end at 0.1, 0.3, 0.6 and 1.0 s, so 0.5 s lies in the hold and 0.05 s halfway up the
  // attack.
  const Envelope envelope{
      .attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .hold = 0.3f, .release = 0.4f};
  EXPECT_FLOAT_EQ(envelope.duration(), 1.0f);
  EXPECT_FLOAT_EQ(envelope.LevelAt(-0.01f), 0.0f);
  EXPECT_FLOAT_EQ(envelope.LevelAt(0.05f), 0.5f);
  EXPECT_NEAR(envelope.LevelAt(0.1f), 1.0f, 1e-5f);
  EXPECT_NEAR(envelope.LevelAt(0.3f), 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(envelope.LevelAt(0.5f), 0.5f);
  // A straight release would still be at 0.5 * 0.0001 / 0.4 = 0.000125 here, above the tolerance,
  // so the curve has to flatten out towards its end.
  EXPECT_NEAR(envelope.LevelAt(0.9999f), 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(envelope.LevelAt(1.5f), 0.0f);
}

TEST(AudioSynth, EveryNamedClipIsAudibleInRangeAndStartsAndEndsWithoutAClick) {
  for (std::string_view name : AudioSynth::Names()) {
    SCOPED_TRACE(std::string(name));
    const auto clip = AudioSynth::Make(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), name);
    // Must stop the test on an empty clip, since front() and back() below need at least one
    // sample.
    ASSERT_GT(clip->sampleCount(), 0);
    EXPECT_LT(clip->length(), 1.0f);
    const auto samples = clip->samples();
    float peak = 0.0f;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    EXPECT_NEAR(peak, AudioSynth::kPeak, 1e-4f);
    EXPECT_LT(std::abs(samples.front()), 0.05f);
    EXPECT_LT(std::abs(samples.back()), 0.05f);
  }
}

TEST(AudioSynth, SameNameGivesTheSameSamples) {
  for (std::string_view name : AudioSynth::Names()) {
    const auto first = AudioSynth::Make(name);
    const auto second = AudioSynth::Make(name);
    EXPECT_TRUE(std::ranges::equal(first->samples(), second->samples())) << name;
  }
}

TEST(AudioSynth, PitchesMoveAsTheSoundsDescribeThem) {
  const auto coin = AudioSynth::MakeCoin();
  EXPECT_NEAR(CrossingHz(*coin, 0.01f, 0.07f), 987.8f, 60.0f);   // B5
  EXPECT_NEAR(CrossingHz(*coin, 0.10f, 0.30f), 1318.5f, 60.0f);  // E6
  const auto shot = AudioSynth::MakeShot();
  EXPECT_GT(CrossingHz(*shot, 0.02f, 0.05f), 2.0f * CrossingHz(*shot, 0.08f, 0.11f));
  const auto gate = AudioSynth::MakeGatePass();
  EXPECT_GT(CrossingHz(*gate, 0.08f, 0.12f), 1.5f * CrossingHz(*gate, 0.0f, 0.04f));
  const auto fail = AudioSynth::MakeFail();
  EXPECT_GT(CrossingHz(*fail, 0.0f, 0.14f), CrossingHz(*fail, 0.4f, 0.6f));
  EXPECT_LT(CrossingHz(*AudioSynth::MakeHit(), 0.1f, 0.25f), 150.0f);
}

TEST(AudioSynth, ShortSoundsStayShorterThanTheChime) {
  const float chime = AudioSynth::MakeLevelUp()->length();
  EXPECT_LT(AudioSynth::MakeShot()->length(), chime / 3.0f);
  EXPECT_LT(AudioSynth::MakeClick()->length(), AudioSynth::MakeShot()->length());
}

TEST(AudioSynth, UnknownNameGivesNoClipAndAWarning) {
  LogCapture capture;
  EXPECT_EQ(AudioSynth::Make("Laser"), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Laser"));
}

}  // namespace
}  // namespace engine
