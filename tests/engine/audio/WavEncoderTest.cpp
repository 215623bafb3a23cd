/*
 * Encodes small hand-made clips and reads the bytes back at fixed offsets, so the header layout,
 * the clamping and the resampling by pitch are checked without a WAV reader. ReadUint decodes the
 * header fields, and SampleAt builds on it to fetch the samples that follow the header.
 */
#include "engine/audio/WavEncoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

std::uint32_t ReadUint(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  // Little-endian: the last byte is the most significant, so the loop runs backwards. The bytes 10
  // 00 (hex) give 16.
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

std::int16_t SampleAt(const std::vector<std::uint8_t>& bytes, std::size_t index) {
  return static_cast<std::int16_t>(ReadUint(bytes, WavEncoder::kHeaderBytes + 2 * index, 2));
}

TEST(WavEncoder, WritesA16BitMonoHeaderAndClampedSamples) {
  const AudioClip clip("Test", {0.0f, 0.5f, 1.5f, -2.0f});
  const auto bytes = WavEncoder::Encode(clip, 1.0f);
  ASSERT_EQ(bytes.size(), WavEncoder::kHeaderBytes + 8u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
  EXPECT_EQ(ReadUint(bytes, 4, 4), bytes.size() - 8);
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(ReadUint(bytes, 22, 2), 1u);  // channels
  EXPECT_EQ(ReadUint(bytes, 24, 4), static_cast<std::uint32_t>(AudioClip::kSampleRate));
  EXPECT_EQ(ReadUint(bytes, 34, 2), 16u);
  EXPECT_EQ(ReadUint(bytes, 40, 4), 8u);
  EXPECT_EQ(SampleAt(bytes, 0), 0);
  // 0.5 * 32767 = 16383.5, which rounds up; truncation would give 16383.
  EXPECT_EQ(SampleAt(bytes, 1), 16384);
  EXPECT_EQ(SampleAt(bytes, 2), 32767);
  // Clamped to -1 before scaling, so the lowest value is -32767 and not -32768.
  EXPECT_EQ(SampleAt(bytes, 3), -32767);
}

TEST(WavEncoder, PitchResamplesTheClipToItsLengthOverPitch) {
  const AudioClip ramp("Ramp", {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
  const auto doubled = WavEncoder::Encode(ramp, 2.0f);
  ASSERT_EQ(doubled.size(), WavEncoder::kHeaderBytes + 2 * 3u);
  // At pitch 2, output sample 1 comes from source position 2.
  EXPECT_EQ(SampleAt(doubled, 1), SampleAt(WavEncoder::Encode(ramp, 1.0f), 2));
  const auto halved = WavEncoder::Encode(ramp, 0.5f);
  ASSERT_EQ(halved.size(), WavEncoder::kHeaderBytes + 2 * 12u);
  // Between two samples the value is interpolated, not repeated.
  EXPECT_NEAR(SampleAt(halved, 1), 0.05f * 32767.0f, 1.0f);
}

}  // namespace
}  // namespace engine
