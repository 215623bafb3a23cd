#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Plays through SDL_mixer on the default output device, one mixer channel per audio channel
// id. Clips become mixer chunks the first time they play, once per pitch (rounded to 1/100):
// the chunk is resampled on the CPU, so a pitched play costs nothing after the first. A device
// that goes away is closed and reopened by Update within about a second, and looping sounds
// start again. Works with SDL initialised by the window layer; starts SDL's audio subsystem
// only when nobody did, and then stops it again. Never calls SDL_Quit.
class SdlMixerAudioBackend final : public AudioBackend {
 public:
  // Opens the device; null (with the reason in failureReason) when none opens.
  static std::unique_ptr<SdlMixerAudioBackend> Create(std::string* failureReason);
  // The device backend, or a silent NullAudioBackend with its one warning line.
  static std::unique_ptr<AudioBackend> CreateOrSilent();

  ~SdlMixerAudioBackend() override;
  SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
  SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

  void Play(int channel, const std::shared_ptr<AudioClip>& clip, float volume, float pitch,
            bool loop) override;
  void Stop(int channel) override;
  void SetChannelVolume(int channel, float volume) override;
  void SetMasterVolume(float volume) override;
  void SetPaused(bool paused) override;
  // Once a second of real time: reopens the device when it was lost.
  void Update(float realSeconds) override;
  // Closes the mixer at once (a removed device can stall it); the next check reopens.
  void OnDeviceRemoved() override;

  bool isOpen() const { return m_open; }

 private:
  // What a channel was last asked to play, so a reopened device can resume loops.
  struct ChannelState {
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool active = false;
  };
  struct CachedChunk {
    std::shared_ptr<AudioClip> clip;  // keeps the key's address from being reused
    Mix_Chunk* chunk = nullptr;       // null when the mixer refused the clip
  };
  using ChunkKey = std::pair<const AudioClip*, int>;

  explicit SdlMixerAudioBackend(bool ownsAudioSubsystem);

  bool Open(std::string* failureReason);
  void Close();
  void Start(int channel);
  void ApplyChannelVolume(int channel);
  // The channel's state, made when first used.
  ChannelState& StateOf(int channel);
  // The channel's state, or null for a channel never played.
  ChannelState* Existing(int channel);
  Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch);

  std::map<ChunkKey, CachedChunk> m_chunks;
  std::vector<ChannelState> m_channels;
  float m_masterVolume = 1.0f;
  float m_secondsSinceCheck = 0.0f;
  int m_mixerChannels = 0;
  bool m_paused = false;
  bool m_open = false;
  bool m_ownsAudioSubsystem;
};

}  // namespace engine
