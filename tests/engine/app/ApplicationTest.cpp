/*
 * Checks the application's frame loop, its saving of preferences and its choice of data folder.
 * Components count fixed steps or write a preference on quit, so the tests see what the loop calls
 * and when. Each directly built application gets a temporary data folder, so the user's own files
 * stay untouched.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct Stepper : Behaviour {
  explicit Stepper(int& steps) : count(steps) {}
  void FixedUpdate() override { ++count; }
  // Refers to the test's own counter, which must outlive the component.
  int& count;
};

class ApplicationLoop : public testing::EngineTest {};

TEST_F(ApplicationLoop, FixedStepsFollowScaledTime) {
  int steps = 0;
  scene().CreateGameObject("stepper").AddComponent<Stepper>(steps);
  RunFrames(60);
  // 50 steps in 60 frames: a fixed step is longer than a frame, so some frames run none.
  EXPECT_EQ(steps, 50);

  Time::SetTimeScale(0.0f);
  const int frames = Time::frameCount();
  const float time = Time::time();
  RunFrames(60);
  EXPECT_EQ(steps, 50);
  EXPECT_EQ(Time::frameCount(), frames + 60);
  EXPECT_EQ(Time::time(), time);
  // The scale is static state and would otherwise carry over to later tests.
  Time::SetTimeScale(1.0f);
}

TEST(ApplicationHitch, LongFrameRunsABoundedNumberOfFixedSteps) {
  testing::TempDirectory data;
  ApplicationOptions options;
  options.dataDirectory = data.path();
  options.fixedFrameSeconds = 5.0f;
  Application app(options);
  int steps = 0;
  app.LoadScene([&](Scene& scene) { scene.CreateGameObject("s").AddComponent<Stepper>(steps); });
  app.RunFrame();
  // Five steps in 0.1 s mean 0.02 s each; the full 5 s would need 250.
  EXPECT_EQ(steps, 5);  // the frame counts as 0.1 s
}

TEST(ApplicationPreferences, ChangesOfAFrameAndOfQuitReachTheDisk) {
  testing::TempDirectory data;
  ApplicationOptions options;
  options.dataDirectory = data.path();
  options.fixedFrameSeconds = 1.0f / 60.0f;
  {
    struct SavesOnQuit : Behaviour {
      void OnApplicationQuit() override { PlayerPrefs::SetInt("quit", 1); }
    };
    // Declared inside the block so that it is destroyed there: that runs OnApplicationQuit and
    // saves before the file is reopened below.
    Application app(options);
    app.LoadScene([](Scene& scene) { scene.CreateGameObject("s").AddComponent<SavesOnQuit>(); });
    PlayerPrefs::SetInt("level", 4);
    app.RunFrame();
  }
  PreferenceStore reopened(data.path() / "prefs.json");
  EXPECT_EQ(reopened.GetInt("level"), 4);
  EXPECT_EQ(reopened.GetInt("quit"), 1);
}

TEST(ApplicationDataDirectory, FollowsXdgDataHome) {
  const char* previous = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer from getenv.
  const std::string saved = previous != nullptr ? previous : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-example", 1);
  EXPECT_EQ(Application::DefaultDataDirectory(), "/tmp/xdg-example/snakelocks");
  unsetenv("XDG_DATA_HOME");
  // Without XDG_DATA_HOME the folder depends on HOME, so HOME must hold a value.
  setenv("HOME", getenv("HOME") != nullptr ? getenv("HOME") : "/root", 1);
  EXPECT_EQ(Application::DefaultDataDirectory().filename(), "snakelocks");
  if (previous != nullptr) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace engine
