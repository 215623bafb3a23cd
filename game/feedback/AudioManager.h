#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/ReportedNames.h"
#include "game/feedback/Sound.h"

namespace game {

// The sound player: plays short sounds by name, each on one channel of its own, so a sound
// played again while it still sounds restarts instead of piling up. It keeps its own static
// instance instead of being a Singleton: each scene that plays sounds holds one.
class AudioManager : public engine::Behaviour {
 public:
  // Every sound the game plays, set in the scene; on equal names the first one wins.
  std::vector<Sound> sounds;

  // The live sound player, or nullptr (a destroyed one counts as none).
  static AudioManager* Instance();
  static void SetInstance(AudioManager* instance) { s_instance = instance; }

  // A second sound player removes its own object; the first one makes one audio source per
  // sound, in array order, with the sound's clip, volume, pitch and loop. Sounds added later
  // get no channel.
  void Awake() override;
  // Starts the first sound of that name from its beginning. An unknown name plays nothing and
  // is logged as an error, once. Allocates nothing once a name has been reported.
  void Play(std::string_view name);

 private:
  static inline engine::Ref<AudioManager> s_instance;
  engine::ReportedNames m_reportedSounds;
};

}  // namespace game
