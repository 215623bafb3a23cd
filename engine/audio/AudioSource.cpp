/*
 * Keeps a source's settings and playing state, and mirrors them to one backend channel. Play
 * records a start time and an expected duration; isPlaying compares these with the listener's
 * clock instead of asking the backend.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Mathf.h"

namespace engine {

AudioSource::AudioSource() : m_channel(Audio::AcquireChannel()) {
}

AudioSource::~AudioSource() {
  Stop();
  Audio::ReleaseChannel(m_channel);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  m_volume = std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume);
  ApplyVolume();
}

void AudioSource::SetPitch(float pitch) {
  // NaN keeps the previous pitch, as Clamp could not be relied on to order it.
  if (std::isnan(pitch)) return;
  m_pitch = Mathf::Clamp(pitch, kMinPitch, kMaxPitch);
}

void AudioSource::SetMute(bool mute) {
  m_mute = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  if (!isPlaying()) return;
  if (AudioBackend* backend = Audio::backend())
    backend->SetChannelVolume(m_channel, EffectiveVolume());
}

void AudioSource::Play() {
  if (m_clip == nullptr) return;
  m_playing = true;
  // Copied so that a later SetLoop does not alter what isPlaying says of the current sound.
  m_playingLoops = m_loop;
  m_startedAt = AudioListener::playbackTime();
  // A 1 second clip at pitch 2 lasts 0.5 seconds. The pitch is at least kMinPitch, so this never
  // divides by zero.
  m_playSeconds = m_clip->length() / m_pitch;
  if (AudioBackend* backend = Audio::backend()) {
    backend->Play(m_channel, m_clip, EffectiveVolume(), m_pitch, m_loop);
  }
}

void AudioSource::Stop() {
  // m_playing stays true after a clip runs out by itself, so a Stop then still reaches the
  // backend.
  if (!m_playing) return;
  m_playing = false;
  if (AudioBackend* backend = Audio::backend()) backend->Stop(m_channel);
}

bool AudioSource::isPlaying() const {
  if (!m_playing) return false;
  return m_playingLoops || AudioListener::playbackTime() - m_startedAt < m_playSeconds;
}

}  // namespace engine
