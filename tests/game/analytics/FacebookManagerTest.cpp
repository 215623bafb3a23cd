/*
 * Checks that a logger object starts a social SDK once however often its scene is rebuilt, and
 * that game events reach the SDK with the right names and parameters. The fixture installs a
 * recording backend, loads a scene holding only the logger, and reads back the calls in order.
 * Some tests delay the end of initialisation, or put another backend in place before loading,
 * since start-up goes to the backend set at that time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/platform/DesktopSocialSdk.h"
#include "engine/platform/RecordingSocialSdk.h"
#include "engine/platform/SocialSdk.h"
#include "game/analytics/Facebook_Manager.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using engine::AppEventParameters;
using engine::SocialSdkCall;
using Kind = SocialSdkCall::Kind;
using ::testing::ElementsAre;

// A scene that holds nothing but the logger, placed at every build as the game scene does it,
// with a recording SDK.
class FacebookManagerTest : public engine::testing::EngineTest {
 protected:
  FacebookManagerTest() { engine::SocialSdk::SetBackend(&sdk); }
  // The backend is global and points at a member of this fixture, so it is cleared before that
  // member is destroyed.
  ~FacebookManagerTest() override { engine::SocialSdk::SetBackend(nullptr); }

  // loggersPerBuild > 1 plays a scene in which the logger is placed twice.
  void Load(int loggersPerBuild = 1) {
    // The count is captured by value because the builder runs again at each reload, after Load has
    // returned.
    app->LoadScene([loggersPerBuild](engine::Scene& scene) {
      for (int i = 0; i < loggersPerBuild; ++i) Facebook_Manager::AddTo(scene);
    });
    RunFrames(1);
  }
  void Reload() {
    // The request is carried out by the frame that follows, so the helper runs one before
    // returning.
    scene().RequestReload();
    RunFrames(1);
  }
  std::vector<Kind> kinds() const {
    std::vector<Kind> seen;
    for (const SocialSdkCall& call : sdk.calls()) seen.push_back(call.kind);
    return seen;
  }
  int loggerObjects() const {
    int count = 0;
    // Counts by name over the whole scene, so a spare logger shows up even when Instance() points
    // at the right one.
    for (const auto& object : app->scene().objects()) {
      count += object->name() == Facebook_Manager::kObjectName ? 1 : 0;
    }
    return count;
  }

  engine::RecordingSocialSdk sdk;
};

TEST_F(FacebookManagerTest, OneLoggerStartsAndActivatesTheSdkOnceForAllSceneLoads) {
  for (const int loggersPerBuild : {1, 2}) {
    SCOPED_TRACE(loggersPerBuild);
    // A recorder for each round starts the counts at zero, and it is installed before Load so that
    // it hears the start-up.
    engine::RecordingSocialSdk fresh;
    engine::SocialSdk::SetBackend(&fresh);
    Load(loggersPerBuild);
    Facebook_Manager* first = Facebook_Manager::Instance();
    ASSERT_NE(first, nullptr);
    // One load and three reloads make four builds. With two loggers per build that is eight
    // placed, of which the very first must be the one that stays.
    for (int load = 0; load < 3; ++load) Reload();
    // The latest load's loggers go at the end of the frame after it.
    RunFrames(1);
    EXPECT_EQ(Facebook_Manager::Instance(), first);
    EXPECT_EQ(loggerObjects(), 1);
    EXPECT_EQ(fresh.Count(Kind::Init), 1);
    EXPECT_EQ(fresh.Count(Kind::ActivateApp), 1);
  }
}

TEST_F(FacebookManagerTest, SdkAlreadyRunningIsActivatedWithoutAnotherInit) {
  // This call is recorded too, so the single Init in the expected list is the test's own and the
  // logger adds just the activation.
  sdk.Init({});
  Load();
  Reload();
  EXPECT_THAT(kinds(), ElementsAre(Kind::Init, Kind::ActivateApp));
}

TEST_F(FacebookManagerTest, SlowInitActivatesOnceWhenItCompletesAfterReloads) {
  // Initialisation now stays pending until CompleteInit, which lets reloads happen in between.
  sdk.SetCompletesInitAtOnce(false);
  Load();
  Reload();
  Reload();
  EXPECT_THAT(kinds(), ElementsAre(Kind::Init));
  sdk.CompleteInit();
  // A reload after completion shows that the activation is not repeated for a later scene.
  Reload();
  EXPECT_THAT(kinds(), ElementsAre(Kind::Init, Kind::ActivateApp));
}

TEST_F(FacebookManagerTest, InitCompletingAfterTheLoggerIsGoneOnlyActivates) {
  sdk.SetCompletesInitAtOnce(false);
  Load();
  scene().Destroy(Facebook_Manager::Instance()->gameObject());
  // Instance() is empty as soon as the object is marked for destruction; the object itself leaves
  // the scene with the frame run next.
  EXPECT_EQ(Facebook_Manager::Instance(), nullptr);
  RunFrames(1);
  EXPECT_EQ(loggerObjects(), 0);
  // The logger is freed: an action that reached it would read freed memory here.
  sdk.CompleteInit();
  EXPECT_THAT(kinds(), ElementsAre(Kind::Init, Kind::ActivateApp));
}

TEST_F(FacebookManagerTest, AppEventsCarryTheirParametersInOrderAndNoValue) {
  Load();
  const Facebook_Manager& logger = *Facebook_Manager::Instance();
  logger.LogAchievedLevelEvent("Level_3", "Normal", 120);
  // The numbers 75, 900 and 42 are passed but do not appear in the expected Level_End parameters,
  // which hold just the level, the type and the obstacle.
  logger.LogRevivePanel("Level_4", "Boss", 75, 900, 42, "Saw");
  logger.LogGameOver("Level_5", "Bonus", -3, 0, 61, "");
  struct Expected {
    std::string name;
    AppEventParameters parameters;
  };
  // The Game_Over case uses a negative amount, a zero score and an empty obstacle to show that
  // such values are still sent and not dropped.
  const Expected expected[] = {
      {"fb_mobile_level_achieved",
       {{"fb_level", std::string("Level_3")},
        {"fb_content_type", std::string("Normal")},
        {"virtual_currency", 120}}},
      {"Level_End",
       {{"fb_level", std::string("Level_4")},
        {"fb_content_type", std::string("Boss")},
        {"obstacle", std::string("Saw")}}},
      {"Game_Over",
       {{"fb_level", std::string("Level_5")},
        {"fb_content_type", std::string("Bonus")},
        {"virtual_currency", -3},
        {"score", 0},
        {"time_spent", 61},
        {"obstacle", std::string()}}},
  };
  // The first two calls are the start-up's init and activation.
  ASSERT_EQ(sdk.calls().size(), 2u + std::size(expected));
  // Offset by the two start-up calls: expected[0] is compared with call 2. The size check above
  // must stay fatal, as it keeps this index in range.
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const SocialSdkCall& call = sdk.calls()[2 + i];
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(call.kind, Kind::LogAppEvent);
    EXPECT_EQ(call.eventName, expected[i].name);
    // The amounts travel as parameters, so the event's separate sum value must stay unset.
    EXPECT_FALSE(call.valueToSum.has_value());
    EXPECT_EQ(call.parameters, expected[i].parameters);
  }
}

TEST_F(FacebookManagerTest, DesktopSdkWritesOneStartAndTheEventsToTheDataFolder) {
  engine::DesktopSocialSdk desktop(dataDirectory.path());
  engine::SocialSdk::SetBackend(&desktop);
  Load();
  Reload();
  Facebook_Manager::Instance()->LogGameOver("Level_2", "Normal", 40, 1200, 35, "Wall");
  // The file is read while the SDK object is still alive, so each call has to reach the disk
  // without waiting for its destruction.
  std::ifstream file(dataDirectory.path() / "social.jsonl");
  std::vector<nlohmann::ordered_json> lines;
  // Each line is a JSON document of its own. The ordered type keeps keys as written, where plain
  // json would sort them and hide a change of order.
  for (std::string line; std::getline(file, line);) {
    lines.push_back(nlohmann::ordered_json::parse(line));
  }
  // Init, activation and one event make three lines; the reload must add none.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["call"], "init");
  EXPECT_EQ(lines[1]["call"], "activate_app");
  EXPECT_EQ(lines[2]["name"], "Game_Over");
  EXPECT_FALSE(lines[2].contains("value"));
  EXPECT_EQ(lines[2]["parameters"].dump(),
            R"({"fb_level":"Level_2","fb_content_type":"Normal","virtual_currency":40,)"
            R"("score":1200,"time_spent":35,"obstacle":"Wall"})");
}

}  // namespace
}  // namespace game
