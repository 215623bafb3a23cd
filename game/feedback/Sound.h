#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace game {

// One sound the sound player plays by name, with the settings of its own channel.
struct Sound {
  // What AudioManager::Play looks for (exact, case-sensitive).
  std::string name;
  std::shared_ptr<engine::AudioClip> clip;
  // 0..1.
  float volume = 1.0f;
  // Speed and pitch together; 1 plays the clip as made.
  float pitch = 1.0f;
  // The sound's channel, made by the sound player at its creation.
  engine::Ref<engine::AudioSource> source;
  bool loop = false;
};

}  // namespace game
