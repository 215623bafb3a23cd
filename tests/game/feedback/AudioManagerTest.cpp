/*
 * Checks that the sound player starts the right clip on the right channel and that only one player
 * stays alive in a scene. MakePlayer fills in the sounds and wakes the player, Play looks a sound
 * up by name, and the fixture's audio recorder lists the calls that result. Unknown names are seen
 * through a log capture.
 */
#include "game/feedback/AudioManager.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using engine::AudioCall;

class AudioManagerTest : public testing::GameTest {
 protected:
  // The sound player makes its channels when it wakes, so its sounds are set while its object
  // is inactive.
  AudioManager& MakePlayer(std::vector<Sound> sounds) {
    engine::GameObject& holder = scene().CreateGameObject("AudioManager");
    holder.SetActive(false);
    auto& player = holder.AddComponent<AudioManager>();
    player.sounds = std::move(sounds);
    holder.SetActive(true);
    return player;
  }
  // Play has to pass on this volume and pitch, so both turn up again in the recorded calls.
  static Sound MakeSound(const char* name, std::shared_ptr<engine::AudioClip> clip) {
    Sound sound;
    sound.name = name;
    sound.clip = std::move(clip);
    sound.volume = 0.5f;
    sound.pitch = 1.5f;
    return sound;
  }
  static std::shared_ptr<engine::AudioClip> Clip(const char* name) {
    return std::make_shared<engine::AudioClip>(name, std::vector<float>(4410, 0.1f));
  }
};

TEST_F(AudioManagerTest, PlaysTheFirstSoundOfTheNameOnItsOwnChannel) {
  // Kept in a variable because the recorded calls are compared with this very clip, while a second
  // sound shares its name.
  const auto first = Clip("first");
  AudioManager& player =
      MakePlayer({MakeSound("BulletHit", first), MakeSound("BulletHit", Clip("second")),
                  MakeSound("Gate", Clip("gate"))});
  // Drops what was recorded while the player was set up, so that only the calls to Play below are
  // counted.
  audio->Clear();
  engine::LogCapture log;
  player.Play("BulletHit");
  player.Play("BulletHit");
  player.Play("bullethit");
  player.Play("Nothing");
  player.Play("Nothing");
  const std::vector<AudioCall> plays = audio->CallsOf(AudioCall::Kind::Play);
  ASSERT_EQ(plays.size(), 2u);
  // A misspelt name is an unwired sound: said once, by name.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AudioManager: no sound \"bullethit\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AudioManager: no sound \"Nothing\""));
  for (const AudioCall& play : plays) {
    EXPECT_EQ(play.clip, first);
    EXPECT_EQ(play.channel, player.sounds[0].source->channel());
    EXPECT_FLOAT_EQ(play.volume, 0.5f);
    EXPECT_FLOAT_EQ(play.pitch, 1.5f);
  }
  // One channel a sound: the second play restarted the first instead of adding a voice.
  EXPECT_NE(player.sounds[0].source->channel(), player.sounds[1].source->channel());
}

TEST_F(AudioManagerTest, SecondSoundPlayerRemovesItsOwnObject) {
  AudioManager& first = MakePlayer({MakeSound("Gate", Clip("gate"))});
  AudioManager& second = MakePlayer({MakeSound("Gate", Clip("gate"))});
  EXPECT_EQ(AudioManager::Instance(), &first);
  // Destruction is only requested at this point, so second can still be read; after the next frame
  // it must not be.
  EXPECT_TRUE(second.gameObject().destroyRequested());
  RunFrames(1);
  // Checked again after the frame, because removing the second player must not clear the instance
  // that belongs to the first.
  EXPECT_EQ(AudioManager::Instance(), &first);
}

}  // namespace
}  // namespace game
