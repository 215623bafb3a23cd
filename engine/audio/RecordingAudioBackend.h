#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// One call a RecordingAudioBackend received; fields a call does not carry keep their defaults.
struct AudioCall {
  enum class Kind { Play, Stop, SetChannelVolume, SetMasterVolume, SetPaused };

  Kind kind = Kind::Play;
  int channel = -1;
  std::shared_ptr<AudioClip> clip = nullptr;
  float volume = 0.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool paused = false;
};

// Plays nothing and keeps every call in order, for tests of what the game asks of the device.
class RecordingAudioBackend final : public AudioBackend {
 public:
  void Play(int channel, const std::shared_ptr<AudioClip>& clip, float volume, float pitch,
            bool loop) override;
  void Stop(int channel) override;
  void SetChannelVolume(int channel, float volume) override;
  void SetMasterVolume(float volume) override;
  void SetPaused(bool paused) override;

  const std::vector<AudioCall>& calls() const { return m_calls; }
  // The calls of one kind, in order.
  std::vector<AudioCall> CallsOf(AudioCall::Kind kind) const;
  void Clear() { m_calls.clear(); }

 private:
  std::vector<AudioCall> m_calls;
};

}  // namespace engine
