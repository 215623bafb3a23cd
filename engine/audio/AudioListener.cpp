/*
 * Keeps the master volume and the pause as shared static state, passing changes on to the backend
 * when there is one. The same pause bookkeeping gives sources a clock that stands still while
 * sound is held.
 */
#include "engine/audio/AudioListener.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

float s_volume = 1.0f;
bool s_paused = false;
float s_pausedAt = 0.0f;
float s_pausedSeconds = 0.0f;

}  // namespace

float AudioListener::volume() {
  return s_volume;
}

void AudioListener::SetVolume(float volume) {
  // A NaN would reach the mixer as an undefined integer; silence is the safe reading.
  s_volume = std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume);
  if (AudioBackend* backend = Audio::backend()) backend->SetMasterVolume(s_volume);
}

bool AudioListener::pause() {
  return s_paused;
}

void AudioListener::SetPause(bool paused) {
  // A repeated pause must not move s_pausedAt forward, or the clock would jump in the middle of a
  // pause.
  if (paused == s_paused) return;
  s_paused = paused;
  if (paused) {
    s_pausedAt = Time::unscaledTime();
  } else {
    s_pausedSeconds += Time::unscaledTime() - s_pausedAt;
  }
  if (AudioBackend* backend = Audio::backend()) backend->SetPaused(paused);
}

float AudioListener::playbackTime() {
  // Paused at 10 s and resumed at 14 s, the clock reads 10 throughout the pause, and 11 when the
  // unscaled time is 15.
  return (s_paused ? s_pausedAt : Time::unscaledTime()) - s_pausedSeconds;
}

}  // namespace engine
