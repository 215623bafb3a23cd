/*
 * Takes over the given name and samples and derives the length from the sample count, so 22050
 * samples last 0.5 seconds.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : m_name(std::move(name)), m_samples(std::move(samples)) {
}

float AudioClip::length() const {
  return static_cast<float>(m_samples.size()) / static_cast<float>(kSampleRate);
}

}  // namespace engine
