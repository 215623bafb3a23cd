#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// What plays sound: a device, or a stand-in. Sources reach it through Audio::backend().
// Channels are small ids handed out by Audio::AcquireChannel, one per AudioSource; a channel
// plays one clip at a time. Main thread only.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts the clip from its beginning on the channel, cutting off whatever the channel was
  // playing. volume 0..1 (the source's, before the master volume); pitch > 0 scales speed and
  // pitch together; loop repeats until Stop.
  virtual void Play(int channel, const std::shared_ptr<AudioClip>& clip, float volume, float pitch,
                    bool loop) = 0;
  // Silences the channel at once; nothing happens when it is idle.
  virtual void Stop(int channel) = 0;
  // Changes the volume 0..1 of what the channel is playing now.
  virtual void SetChannelVolume(int channel, float volume) = 0;
  // Scales every channel; 0..1.
  virtual void SetMasterVolume(float volume) = 0;
  // Holds or resumes every channel where it is.
  virtual void SetPaused(bool paused) = 0;

  // Called by the application each frame with the real seconds of the frame; devices use it to
  // look after themselves (reopening a lost device).
  virtual void Update(float /*realSeconds*/) {}
  // Called by the window layer when SDL reports an audio output device removed.
  virtual void OnDeviceRemoved() {}
};

}  // namespace engine
