#pragma once

#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: mono float samples at kSampleRate per second, nominally in [-1, 1].
// Clips are shared (std::shared_ptr) between the sources that play them and the backend caches.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string name, std::vector<float> samples);

  const std::string& name() const { return m_name; }
  // Mono samples, kSampleRate per second.
  std::span<const float> samples() const { return m_samples; }
  int sampleCount() const { return static_cast<int>(m_samples.size()); }
  // Seconds the clip lasts at pitch 1.
  float length() const;

 private:
  std::string m_name;
  std::vector<float> m_samples;
};

}  // namespace engine
