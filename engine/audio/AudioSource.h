#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// A sound emitter on a game object with one channel of its own: Play restarts that channel,
// so repeated plays of one source cut each other off instead of piling up; different sources
// sound together. Talks to Audio::backend(); with none, it keeps its state and plays nothing.
// Whether it is playing is measured against AudioListener::playbackTime(), so headless runs
// and runs with a device agree.
class AudioSource final : public Component {
 public:
  static constexpr float kMinPitch = 0.1f;
  static constexpr float kMaxPitch = 3.0f;

  // Takes a channel from Audio for the life of the source.
  AudioSource();
  // Stops the channel and gives it back.
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
  // Stops what is playing: the old sound must not go on under the new clip's name.
  void SetClip(std::shared_ptr<AudioClip> clip);

  // 0..1 (default 1); applied at once to a playing sound.
  float volume() const { return m_volume; }
  void SetVolume(float volume);
  // Speed and pitch together, kMinPitch..kMaxPitch (default 1); takes effect at the next Play.
  float pitch() const { return m_pitch; }
  void SetPitch(float pitch);
  // Repeat until Stop (default false); takes effect at the next Play.
  bool loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }
  // Silences the source without stopping it (default false); applied at once.
  bool mute() const { return m_mute; }
  void SetMute(bool mute);

  // Starts the clip from its beginning, cutting off this source's previous playback. Nothing
  // happens without a clip. Allocates nothing.
  void Play();
  void Stop();
  // From Play until the clip has run (its length / pitch in seconds of playback time), until
  // Stop, or for ever when looping.
  bool isPlaying() const;

  // The channel the backend plays this source on.
  int channel() const { return m_channel; }

 private:
  float EffectiveVolume() const { return m_mute ? 0.0f : m_volume; }
  // Tells the backend the new volume of a sound that is playing now.
  void ApplyVolume();

  std::shared_ptr<AudioClip> m_clip;
  float m_volume = 1.0f;
  float m_pitch = 1.0f;
  bool m_loop = false;
  bool m_mute = false;
  int m_channel;
  bool m_playing = false;
  bool m_playingLoops = false;
  float m_startedAt = 0.0f;
  float m_playSeconds = 0.0f;
};

}  // namespace engine
