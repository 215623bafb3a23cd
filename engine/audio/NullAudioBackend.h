#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing: the backend of headless runs and of machines without an audio device.
class NullAudioBackend final : public AudioBackend {
 public:
  // A silent backend for when no device could be opened; logs the one warning line
  // "audio: no device, running silent (<reason>)" so the run goes on, noted.
  static std::unique_ptr<AudioBackend> ForMissingDevice(std::string_view reason);

  void Play(int, const std::shared_ptr<AudioClip>&, float, float, bool) override {}
  void Stop(int) override {}
  void SetChannelVolume(int, float) override {}
  void SetMasterVolume(float) override {}
  void SetPaused(bool) override {}
};

}  // namespace engine
