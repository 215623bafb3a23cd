#pragma once

namespace engine {

// What the player hears through: the master volume and the pause of all sound. Static, like
// the one listener of a scene; reaches the device through Audio::backend().
class AudioListener {
 public:
  // Master volume 0..1 (default 1), multiplied into every source.
  static float volume();
  // Clamped to 0..1; applied to the backend at once.
  static void SetVolume(float volume);

  // True while every source is held where it is (default false).
  static bool pause();
  static void SetPause(bool paused);

  // Seconds of real (unscaled) time during which the listener was not paused; sources measure
  // how long they have played against it, so a pause or a time scale of 0 does not end them.
  static float playbackTime();
};

}  // namespace engine
