/*
 * Encodes in one pass: the output length is worked out first, because the header states it ahead
 * of the data. Each output sample is then read from the clip at a fractional position, clamped and
 * appended as two bytes.
 */
#include "engine/audio/WavEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace engine {
namespace {

void AppendBytes(std::vector<std::uint8_t>& out, std::uint32_t value, int count) {
  // WAV is little-endian whatever the machine.
  for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Four letters plus the terminating zero, which is not written.
void AppendTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  out.insert(out.end(), tag, tag + 4);
}

void AppendHeader(std::vector<std::uint8_t>& out, std::uint32_t sampleCount) {
  constexpr std::uint32_t bytesPerSample = 2;
  const std::uint32_t dataBytes = sampleCount * bytesPerSample;
  AppendTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 bytes: 100 samples give 44 - 8 + 200 =
  // 236.
  AppendBytes(out, WavEncoder::kHeaderBytes - 8 + dataBytes, 4);
  AppendTag(out, "WAVE");
  AppendTag(out, "fmt ");
  AppendBytes(out, 16, 4);  // size of the format chunk
  AppendBytes(out, 1, 2);   // PCM
  AppendBytes(out, 1, 2);   // mono
  AppendBytes(out, AudioClip::kSampleRate, 4);
  AppendBytes(out, AudioClip::kSampleRate * bytesPerSample, 4);
  AppendBytes(out, bytesPerSample, 2);
  AppendBytes(out, 16, 2);  // bits per sample
  AppendTag(out, "data");
  AppendBytes(out, dataBytes, 4);
}

// The clip's signal at a fractional sample position; silence past the end.
float SampleAt(std::span<const float> samples, double position) {
  const auto index = static_cast<std::size_t>(position);
  if (index >= samples.size()) return 0.0f;
  // The last sample fades towards silence, as it has no successor.
  const float next = index + 1 < samples.size() ? samples[index + 1] : 0.0f;
  const auto fraction = static_cast<float>(position - static_cast<double>(index));
  return samples[index] + (next - samples[index]) * fraction;
}

std::int16_t ToPcm16(float sample) {
  const float clamped = std::clamp(sample, -1.0f, 1.0f);
  // Scaling by 32767 keeps +1 within 16 bits; 32768 would not fit.
  return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

}  // namespace

std::vector<std::uint8_t> WavEncoder::Encode(const AudioClip& clip, float pitch) {
  const std::span<const float> samples = clip.samples();
  // Rounded up to keep the tail: 100 samples at pitch 1.5 give 67, the last read at position 99.
  const auto count =
      static_cast<std::uint32_t>(std::ceil(static_cast<double>(samples.size()) / pitch));
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderBytes + 2 * static_cast<std::size_t>(count));
  AppendHeader(out, count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto pcm = static_cast<std::uint16_t>(ToPcm16(SampleAt(samples, i * double{pitch})));
    AppendBytes(out, pcm, 2);
  }
  return out;
}

}  // namespace engine
