/*
 * Builds one audio source per listed sound in Awake, which must run before Play has anything to
 * start.
 */
#include "game/feedback/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace game {

AudioManager* AudioManager::Instance() {
  AudioManager* live = s_instance.Get();
  // A player already marked for destruction counts as none, so Awake can register a successor.
  return live != nullptr && !live->destroyRequested() ? live : nullptr;
}

void AudioManager::Awake() {
  if (AudioManager* live = Instance(); live != nullptr && live != this) {
    gameObject().scene().Destroy(gameObject());
    // Leaving before SetInstance keeps the first player registered.
    return;
  }
  SetInstance(this);
  for (Sound& sound : sounds) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.SetClip(sound.clip);
    source.SetVolume(sound.volume);
    source.SetPitch(sound.pitch);
    source.SetLoop(sound.loop);
    sound.source = &source;
  }
}

void AudioManager::Play(std::string_view name) {
  for (Sound& sound : sounds) {
    if (sound.name != name) continue;
    // A match without a live source stays silent and is not reported as unknown.
    if (engine::AudioSource* source = sound.source.Get()) source->Play();
    return;
  }
  if (m_reportedSounds.FirstReport(name)) {
    engine::Log::Error("AudioManager: no sound \"" + std::string(name) + "\"");
  }
}

}  // namespace game
