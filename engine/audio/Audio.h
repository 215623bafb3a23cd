#pragma once

namespace engine {

class AudioBackend;

// Where audio sources find their backend and their channels. The application sets the backend
// at start-up (a device, or a NullAudioBackend) and clears it before destroying it. Main
// thread only.
class Audio {
 public:
  // Not owned; null makes every source play nothing. The listener's current master volume
  // and pause are applied to the new backend at once, so the order of set-up does not matter.
  static void SetBackend(AudioBackend* backend);
  static AudioBackend* backend();

  // The lowest free channel id (0, 1, ...); each AudioSource holds one for its life.
  static int AcquireChannel();
  // Gives a channel back for reuse; the caller has stopped it.
  static void ReleaseChannel(int channel);
};

}  // namespace engine
