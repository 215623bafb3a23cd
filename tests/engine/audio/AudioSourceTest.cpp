/*
 * Checks audio sources, the listener's master settings and the silent fallback without a sound
 * device. The fixture installs a recording backend, so what would go to a device lands in a list
 * of calls that the tests read back by order and kind. Whether a source is playing follows from
 * the clip's length and the engine's clock, so the tests advance frames to let a clip run out.
 * Backend, clock and listener settings are shared by the whole process, and SetUp puts them into a
 * known state before each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Kind = AudioCall::Kind;

// The sample count sets the clip's length: 0.5 seconds is half of kSampleRate samples, with any
// fraction cut off.
std::shared_ptr<AudioClip> ClipOfSeconds(float seconds) {
  const auto samples = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
  return std::make_shared<AudioClip>("Tone", std::vector<float>(samples, 0.25f));
}

std::vector<int> ChannelsOf(const std::vector<AudioCall>& calls) {
  std::vector<int> channels;
  for (const AudioCall& call : calls) channels.push_back(call.channel);
  return channels;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    AudioListener::SetPause(false);
    AudioListener::SetVolume(1.0f);
    Audio::SetBackend(&backend);
    // Has to come last: a newly installed backend is at once sent the master volume and the pause
    // state, and those calls would upset the counts below.
    backend.Clear();
  }
  void TearDown() override {
    // The backend is a member of the fixture, so Audio has to let go of it before the fixture is
    // destroyed.
    Audio::SetBackend(nullptr);
    Time::Reset();
  }

  // The scene owns the source. A null clip is allowed, for tests that need a silent source or just
  // its channel.
  AudioSource& AddSource(std::shared_ptr<AudioClip> clip) {
    auto& source = scene.CreateGameObject("Speaker").AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    return source;
  }
  static void RunFrames(int count, float seconds) {
    // Only the clock moves; the scene is not updated, so nothing here depends on a component's
    // Update.
    for (int i = 0; i < count; ++i) Time::BeginFrame(seconds);
  }

  RecordingAudioBackend backend;
  Scene scene;
};

TEST_F(AudioSourceTest, PlayRestartsItsOwnChannelWhileOthersSoundTogether) {
  AudioSource& shot = AddSource(ClipOfSeconds(0.5f));
  AudioSource& coin = AddSource(ClipOfSeconds(0.5f));
  shot.Play();
  shot.Play();
  coin.Play();
  // The second play goes to the same channel with no stop: the device cuts the first one off.
  EXPECT_THAT(ChannelsOf(backend.calls()),
              ElementsAre(shot.channel(), shot.channel(), coin.channel()));
  EXPECT_EQ(backend.CallsOf(Kind::Play).size(), 3u);
  EXPECT_NE(shot.channel(), coin.channel());
  EXPECT_TRUE(shot.isPlaying());
  EXPECT_TRUE(coin.isPlaying());
}

TEST_F(AudioSourceTest, PlayPassesClipVolumePitchAndLoopAndMuteSilencesAtOnce) {
  const auto clip = ClipOfSeconds(0.5f);
  AudioSource& source = AddSource(clip);
  source.SetVolume(0.4f);
  source.SetPitch(1.5f);
  source.SetLoop(true);
  source.Play();
  source.SetMute(true);
  source.SetVolume(2.0f);
  // The play, the mute and the volume change while muted. The settings made before Play sent
  // nothing of their own; they travel with it.
  ASSERT_EQ(backend.calls().size(), 3u);
  const AudioCall& play = backend.calls()[0];
  EXPECT_EQ(play.kind, Kind::Play);
  EXPECT_EQ(play.clip, clip);
  EXPECT_FLOAT_EQ(play.volume, 0.4f);
  EXPECT_FLOAT_EQ(play.pitch, 1.5f);
  EXPECT_TRUE(play.loop);
  // Muted, a volume change stays silent; unmuted, the clamped volume is heard.
  EXPECT_FLOAT_EQ(backend.calls()[1].volume, 0.0f);
  EXPECT_FLOAT_EQ(backend.calls()[2].volume, 0.0f);
  // The 2.0 set while muted was kept as 1.0, and unmuting sends it.
  source.SetMute(false);
  EXPECT_FLOAT_EQ(backend.calls().back().volume, 1.0f);
}

TEST_F(AudioSourceTest, StopSilencesThePlayingChannelOnly) {
  AudioSource& source = AddSource(ClipOfSeconds(0.5f));
  // Nothing is playing yet, so no stop reaches the device.
  source.Stop();
  EXPECT_TRUE(backend.calls().empty());
  source.Play();
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  ASSERT_EQ(backend.calls().size(), 2u);
  EXPECT_EQ(backend.calls()[1].kind, Kind::Stop);
  EXPECT_EQ(backend.calls()[1].channel, source.channel());
}

TEST_F(AudioSourceTest, PlayingLastsTheClipLengthOverPitchInRealTimeAndHoldsWhilePaused) {
  AudioSource& source = AddSource(ClipOfSeconds(0.5f));
  // At twice the pitch the clip lasts 0.5 / 2 = 0.25 seconds. Two frames make 0.2, the five paused
  // ones add nothing, and one more makes 0.3, past the end.
  source.SetPitch(2.0f);
  Time::SetTimeScale(0.0f);  // game pauses do not cut sounds short
  source.Play();
  RunFrames(2, 0.1f);
  EXPECT_TRUE(source.isPlaying());
  AudioListener::SetPause(true);
  RunFrames(5, 0.1f);
  EXPECT_TRUE(source.isPlaying());
  AudioListener::SetPause(false);
  RunFrames(1, 0.1f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(backend.CallsOf(Kind::SetPaused).size(), 2u);
}

TEST_F(AudioSourceTest, LoopingPlaysUntilStopped) {
  AudioSource& source = AddSource(ClipOfSeconds(0.1f));
  source.SetLoop(true);
  source.Play();
  // One second in all, ten times the clip's length.
  RunFrames(10, 0.1f);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, WithoutClipOrBackendNothingReachesADevice) {
  AudioSource& silent = AddSource(nullptr);
  silent.Play();
  EXPECT_FALSE(silent.isPlaying());
  Audio::SetBackend(nullptr);
  AudioSource& source = AddSource(ClipOfSeconds(0.5f));
  source.Play();
  // Playing is timed by the engine, so game code that waits for a sound behaves the same without a
  // device.
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(backend.calls().empty());
}

TEST_F(AudioSourceTest, DestroyedSourceStopsAndGivesItsChannelBack) {
  AudioSource& first = AddSource(ClipOfSeconds(0.5f));
  // Read now, because the reference is no longer valid once the source is gone.
  const int channel = first.channel();
  first.Play();
  Object::Destroy(&first);
  // Destroy only marks the source; it goes at the end of the frame, which is when the stop is sent
  // and the channel freed.
  scene.EndFrame();
  EXPECT_EQ(backend.calls().back().kind, Kind::Stop);
  EXPECT_EQ(backend.calls().back().channel, channel);
  EXPECT_EQ(AddSource(nullptr).channel(), channel);
}

TEST_F(AudioSourceTest, MasterVolumeIsClampedAndReachesEveryNewBackend) {
  AudioListener::SetVolume(0.3f);
  AudioListener::SetVolume(1.7f);
  const auto master = backend.CallsOf(Kind::SetMasterVolume);
  ASSERT_EQ(master.size(), 2u);
  EXPECT_FLOAT_EQ(master[0].volume, 0.3f);
  EXPECT_FLOAT_EQ(master[1].volume, 1.0f);

  // Both are set before the new backend exists, so its two calls can only be the current state
  // handed over on installation.
  AudioListener::SetVolume(0.0f);
  AudioListener::SetPause(true);
  RecordingAudioBackend later;
  Audio::SetBackend(&later);
  ASSERT_EQ(later.calls().size(), 2u);
  EXPECT_FLOAT_EQ(later.CallsOf(Kind::SetMasterVolume).at(0).volume, 0.0f);
  EXPECT_TRUE(later.CallsOf(Kind::SetPaused).at(0).paused);
  AudioListener::SetPause(false);
}

TEST(NullAudioBackend, MissingDeviceLogsOneWarningAndStaysSilent) {
  LogCapture capture;
  std::unique_ptr<AudioBackend> backend = NullAudioBackend::ForMissingDevice("no output found");
  ASSERT_NE(backend, nullptr);
  // Neither playing nor updating may log anything more, so the warning stays the only line.
  backend->Play(0, std::make_shared<AudioClip>("Tone", std::vector<float>(10)), 1.0f, 1.0f, true);
  backend->Update(2.0f);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
  EXPECT_EQ(capture.lines()[0].text, "audio: no device, running silent (no output found)");
}

}  // namespace
}  // namespace engine
