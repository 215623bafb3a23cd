/*
 * Checks the static SocialSdk calls against three setups: a recording backend, the desktop backend
 * that writes JSON lines, and no backend at all. Init takes an action to run when the SDK is
 * ready, and the tests activate the app from inside it, so activation can never come before
 * initialisation. App events must arrive with name, optional value and typed parameters intact.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DesktopSocialSdk.h"
#include "engine/platform/RecordingSocialSdk.h"
#include "engine/platform/SocialSdk.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

using Kind = SocialSdkCall::Kind;

// Mixes text, a whole number and a fraction, so that a backend which loses the type is noticed.
// The quotes and the line break need escaping in JSON, and the keys are not in alphabetical order,
// so sorting them would show.
const AppEventParameters kLevelParameters = {
    {"fb_level", std::string("Level_3")},
    {"fb_content_type", std::string("Normal \"quoted\"\n")},
    {"virtual_currency", 120},
    {"ratio", 0.5},
};

class SocialSdkTest : public ::testing::Test {
 protected:
  // Backends are locals of the tests, and the test without a backend relies on starting with none.
  void TearDown() override { SocialSdk::SetBackend(nullptr); }

  // Initialises the SDK the way the game does: activation once it is ready.
  static void InitAndActivate(int& completions) {
    // The counter is captured by reference, so it must outlive the backend's hold on the action
    // when completion is delayed.
    SocialSdk::Init([&completions] {
      ++completions;
      SocialSdk::ActivateApp();
    });
  }
};

TEST_F(SocialSdkTest, InitRunsItsActionOnceAndLeavesTheSdkInitialised) {
  RecordingSocialSdk recording;
  SocialSdk::SetBackend(&recording);
  EXPECT_FALSE(SocialSdk::IsInitialized());
  int completions = 0;
  InitAndActivate(completions);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(SocialSdk::IsInitialized());
  EXPECT_EQ(recording.Count(Kind::Init), 1);
  EXPECT_EQ(recording.Count(Kind::ActivateApp), 1);
}

TEST_F(SocialSdkTest, HeldInitRunsItsActionOnlyWhenCompletedAndOnce) {
  RecordingSocialSdk recording;
  recording.SetCompletesInitAtOnce(false);
  SocialSdk::SetBackend(&recording);
  int completions = 0;
  InitAndActivate(completions);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(SocialSdk::IsInitialized());
  recording.CompleteInit();
  // The second completion must find no action left, or the app would be activated twice.
  recording.CompleteInit();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(SocialSdk::IsInitialized());
}

TEST_F(SocialSdkTest, WithoutBackendTheSdkNeverInitialises) {
  int completions = 0;
  InitAndActivate(completions);
  // With no backend the event is simply dropped; the call must not fail.
  SocialSdk::LogAppEvent("Game_Over", std::nullopt, kLevelParameters);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(SocialSdk::IsInitialized());
}

TEST_F(SocialSdkTest, AppEventsKeepNameValueAndParametersInOrder) {
  RecordingSocialSdk recording;
  SocialSdk::SetBackend(&recording);
  SocialSdk::LogAppEvent("fb_mobile_level_achieved", std::nullopt, kLevelParameters);
  SocialSdk::LogAppEvent("Purchase", 4.99f, {});
  ASSERT_EQ(recording.calls().size(), 2u);
  EXPECT_EQ(recording.calls()[0].eventName, "fb_mobile_level_achieved");
  EXPECT_FALSE(recording.calls()[0].valueToSum.has_value());
  EXPECT_EQ(recording.calls()[0].parameters, kLevelParameters);
  // An empty optional never equals a number, so this also checks that a value is there.
  EXPECT_EQ(recording.calls()[1].valueToSum, 4.99f);
}

TEST_F(SocialSdkTest, DesktopWritesEveryCallAsEscapedJsonLines) {
  testing::TempDirectory folder;
  DesktopSocialSdk desktop(folder.path());
  SocialSdk::SetBackend(&desktop);
  int completions = 0;
  InitAndActivate(completions);
  SocialSdk::LogAppEvent("Level_End", 2.0f, kLevelParameters);
  EXPECT_EQ(completions, 1);

  std::ifstream file(desktop.path());
  // The ordered type keeps keys as written. Plain json sorts them, which would put
  // "fb_content_type" first and hide the order checked below.
  std::vector<nlohmann::ordered_json> records;
  // A raw line break inside a parameter would split its record in two, and parse would throw on
  // the first half.
  for (std::string line; std::getline(file, line);) {
    records.push_back(nlohmann::ordered_json::parse(line));
  }
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]["call"], "init");
  EXPECT_EQ(records[1]["call"], "activate_app");
  const auto& event = records[2];
  EXPECT_EQ(event["call"], "app_event");
  EXPECT_EQ(event["name"], "Level_End");
  EXPECT_EQ(event["value"], 2.0);
  const auto& parameters = event["parameters"];
  ASSERT_EQ(parameters.size(), 4u);
  EXPECT_EQ(parameters.begin().key(), "fb_level");
  EXPECT_EQ(parameters["fb_content_type"], "Normal \"quoted\"\n");
  // The type is checked apart from the value, because json finds 120 and 120.0 equal.
  EXPECT_TRUE(parameters["virtual_currency"].is_number_integer());
  EXPECT_EQ(parameters["virtual_currency"], 120);
  EXPECT_EQ(parameters["ratio"], 0.5);
}

}  // namespace
}  // namespace engine
