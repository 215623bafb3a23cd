/*
 * Turns level JSON into scene objects and checks both what appears and what is logged. A test
 * hands text to LoadText, which writes the fixture's one level file and loads it through the
 * resource cache; InitiliazeLevel then fills the scene, where objects are looked up by name. A bad
 * object entry or look colour is logged and the level still loads, while a bad version, track size
 * or overdeep nesting gives a null level. The file and its cache key are shared, so a test that
 * loads several texts in turn unloads the cache between them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/core/DPManager.h"
#include "game/core/EX_LevelManager.h"
#include "game/core/LevelLoader.h"
#include "game/core/LevelObjectKinds.h"
#include "game/core/LevelTrack.h"
#include "game/core/TrackColours.h"
#include "tests/game/core/LevelFileTest.h"

namespace game {
namespace {

using engine::LogLevel;
using LevelFile = testing::LevelFileTest;

enum class Side { Left, Right };
constexpr std::pair<std::string_view, Side> kSides[] = {{"Left", Side::Left},
                                                        {"Right", Side::Right}};

TEST_F(LevelFile, BuildsTheTrackAndThePlacedObjects) {
  const auto level = LoadText(R"({
    "version": 1,
    "track": {"length": 320, "width": 12, "theme": "later"},
    "objects": [
      {"kind": "Marker", "position": [1, 0, 50], "rotation": [0, 90, 0], "scale": [2, 2, 2],
       "settings": {"name": "Gate spot"}},
      {"kind": "Marker"}
    ]
  })");
  ASSERT_NE(level, nullptr);
  level->InitiliazeLevel();

  const engine::GameObject* root = scene().Find("Level_test");
  ASSERT_NE(root, nullptr);
  const auto* track = root->GetComponentInChildren<LevelTrack>();
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->length, 320.0f);
  EXPECT_EQ(track->width, 12.0f);
  const engine::GameObject* spot = scene().Find("Gate spot");
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(spot->transform().parent(), &root->transform());
  EXPECT_EQ(spot->transform().position(), glm::vec3(1, 0, 50));
  EXPECT_NEAR(spot->transform().eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(spot->transform().localScale(), glm::vec3(2));
  // The second entry gives nothing but its kind, so pose and settings are optional and the name
  // falls back to "Marker".
  EXPECT_NE(scene().Find("Marker"), nullptr);
}

TEST_F(LevelFile, TrackLookPaintsTheWorldAndABadColourKeepsItsDefaultAndTheLevel) {
  engine::LogCapture log;
  // Two colours are good and two are faulty: road has a channel of 2, above the limit of 1, and
  // ground is a text. Each fault gets its own message, and neither costs the level or the other
  // colours.
  const auto level = LoadText(R"({"version": 1, "objects": [{"kind": "Marker"}],
    "track": {"length": 100, "width": 10, "look": {"kerb": [0.1, 0.2, 0.3],
              "skyTop": [0, 0, 0.5], "road": [1, 2, 0], "ground": "green"}}})");
  ASSERT_NE(level, nullptr);
  level->InitiliazeLevel();
  EXPECT_NE(scene().Find("Marker"), nullptr);
  const auto colourOf = [this](std::string_view name) {
    return scene().Find(name)->GetComponent<engine::MeshRenderer>()->sharedMaterial()->colour;
  };
  EXPECT_EQ(colourOf("LeftKerb"), glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
  EXPECT_EQ(colourOf("Ground"), glm::vec4(TrackColours{}.ground, 1.0f));
  EXPECT_EQ(engine::RenderSettings::current().skyTopColour, glm::vec4(0, 0, 0.5f, 1));
  EXPECT_TRUE(log.Contains(
      LogLevel::Error, file() + ": track.look.road: expected an array of 3 numbers from 0 to 1"));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           file() + ": track.look.ground: expected an array of 3 numbers"));
  // The world goes on past the road's end.
  const engine::Transform& ground = scene().Find("Ground")->transform();
  // The bounds are the mesh's own, so adding the position gives the far edge as long as the ground
  // is neither scaled nor turned. The road is 100 long, and the ground must reach past 600.
  const engine::Bounds& area =
      ground.gameObject().GetComponent<engine::MeshRenderer>()->mesh()->bounds();
  EXPECT_GT(ground.position().z + area.max().z, 600.0f);
}

TEST_F(LevelFile, BadObjectIsLeftOutAndNamedWithFileIndexAndField) {
  engine::LogCapture log;
  const auto level = LoadText(R"({
    "version": 1,
    "track": {"length": 300, "width": 10},
    "objects": [
      {"kind": "Marker", "settings": {"name": "first"}},
      {"kind": "Marker", "position": [0, 1], "settings": {"name": "bad pose"}},
      {"kind": "Teleporter", "settings": {"name": "unknown"}},
      {"kind": "Marker", "settings": {"name": 7}},
      {"kind": "Marker", "settings": {"name": "last"}}
    ]
  })");
  ASSERT_NE(level, nullptr);
  level->InitiliazeLevel();

  EXPECT_NE(scene().Find("first"), nullptr);
  EXPECT_NE(scene().Find("last"), nullptr);
  EXPECT_EQ(scene().Find("bad pose"), nullptr);
  EXPECT_EQ(scene().Find("unknown"), nullptr);
  // One error for each of entries 1, 2 and 3. The index in a message is the place in the file's
  // array, counted from 0, so the Teleporter stays objects[2] although objects[1] is left out too.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           file() + ": objects[1].position: expected an array of 3 numbers"));
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, file() + ": objects[2].kind: unknown kind \"Teleporter\""));
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, file() + ": objects[3].settings.name: expected a text"));
}

TEST_F(LevelFile, EntryFaultIsNamedWithItsFieldAndTheRestLoads) {
  // 1e39 is a valid JSON number but lies beyond the largest float, about 3.4e38, so a vector
  // holding it is refused with the same message as one holding a text.
  const struct {
    const char* entry;
    const char* problem;  // after "objects[0]"
  } cases[] = {
      {"5", ": expected an object"},
      {R"({"position": [0, 0, 1]})", ".kind: missing"},
      {R"({"kind": 7})", ".kind: expected a text"},
      {R"({"kind": "Marker", "rotation": [0, "90", 0]})",
       ".rotation: expected an array of 3 numbers"},
      {R"({"kind": "Marker", "position": [0, 0, 1e39]})",
       ".position: expected an array of 3 numbers"},
      {R"({"kind": "Marker", "rotation": [-1e39, 0, 0]})",
       ".rotation: expected an array of 3 numbers"},
      {R"({"kind": "Marker", "scale": [1, 1, 1e39]})", ".scale: expected an array of 3 numbers"},
      {R"({"kind": "Marker", "settings": ["name"]})", ".settings: expected an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    engine::LogCapture log;
    // The faulty entry comes first and a good marker follows, and the level must still load with
    // exactly one message. InitiliazeLevel is not called, so the message comes from loading
    // itself.
    const auto level = LoadText(std::string(R"({"version": 1, "track": {"length": 9, "width": 3},
        "objects": [)") + c.entry +
                                R"(, {"kind": "Marker", "settings": {"name": "last"}}]})");
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, file() + ": objects[0]" + c.problem);
    // Without this the next LoadText would get the level cached by this case, the new text would
    // not be read and no error would be logged.
    engine::Resources::UnloadAll();
  }
}

// A kind that reads settings of every sort, as the subsystems' kinds do; it records what it read.
struct ProbeSettings {
  std::string name;
  float speed;
  Side side;
  glm::vec3 size;
};

TEST_F(LevelFile, BadSettingsAreAllNamedAndLeaveOutTheirObjectOnly) {
  // The registered function holds its own share of the vector, so the vector lives as long as that
  // function does, even past the end of this test.
  auto read = std::make_shared<std::vector<ProbeSettings>>();
  LevelObjectKinds::Register(
      "Probe", [read](PlacedObject& placed) -> std::shared_ptr<const engine::Prefab> {
        // Braces evaluate their items from left to right, which fixes the order of the messages
        // checked below: speed, side, size. All four settings are read before failed() is asked,
        // so one entry can report several faults.
        ProbeSettings settings{
            placed.Text("name", "Probe"), placed.Number("speed", 8.0f, NumberRange::Positive()),
            placed.Enum("side", kSides, Side::Left), placed.Vector("size", glm::vec3(1.0f))};
        // A null prefab leaves the object out, and returning before push_back keeps its settings
        // out of the record.
        if (placed.failed()) return nullptr;
        read->push_back(settings);
        return std::make_shared<const engine::Prefab>(
            settings.name,
            [](engine::Scene& scene) -> engine::GameObject& { return scene.CreateGameObject({}); });
      });
  engine::LogCapture log;
  const auto level = LoadText(R"({
    "version": 1,
    "track": {"length": 300, "width": 10},
    "objects": [
      {"kind": "Probe", "settings": {"name": "tuned", "speed": 3, "side": "Right", "size": [1, 2, 3]}},
      {"kind": "Probe", "settings": {"name": "broken", "speed": -1, "side": "Up", "size": [2, 2]}},
      {"kind": "Probe"},
      {"kind": "Probe", "settings": {"name": "huge", "speed": 1e39, "size": [1, -1e39, 1]}}
    ]
  })");
  ASSERT_NE(level, nullptr);
  level->InitiliazeLevel();

  // Entry 1 breaks speed, side and size, and entry 3 breaks speed and size: 3 + 2 = 5 messages.
  // Entry 2 has no settings at all and takes the defaults without a message.
  ASSERT_EQ(log.lines().size(), 5u);
  EXPECT_EQ(log.lines()[0].text,
            file() + ": objects[1].settings.speed: expected a positive number");
  EXPECT_EQ(log.lines()[1].text,
            file() + R"(: objects[1].settings.side: expected one of "Left", "Right")");
  EXPECT_EQ(log.lines()[2].text,
            file() + ": objects[1].settings.size: expected an array of 3 numbers");
  // A value too large for a float is reported as not being a number, rather than by the positive
  // range that refused -1 in entry 1.
  EXPECT_EQ(log.lines()[3].text, file() + ": objects[3].settings.speed: expected a number");
  EXPECT_EQ(log.lines()[4].text,
            file() + ": objects[3].settings.size: expected an array of 3 numbers");
  EXPECT_NE(scene().Find("tuned"), nullptr);
  EXPECT_EQ(scene().Find("broken"), nullptr);
  EXPECT_EQ(scene().Find("huge"), nullptr);
  EXPECT_NE(scene().Find("Probe"), nullptr);
  ASSERT_EQ(read->size(), 2u);
  EXPECT_EQ((*read)[0].speed, 3.0f);
  EXPECT_EQ((*read)[0].side, Side::Right);
  EXPECT_EQ((*read)[0].size, glm::vec3(1, 2, 3));
  EXPECT_EQ((*read)[1].speed, 8.0f);
  EXPECT_EQ((*read)[1].side, Side::Left);
  EXPECT_EQ((*read)[1].size, glm::vec3(1.0f));
}

TEST_F(LevelFile, BadDocumentLoadsNothing) {
  // The length cases part two limits: 1e39 does not fit a float and is not accepted as a number,
  // while 1e30 fits but exceeds 100000. A width of 1000.5 lies just above its limit of 1000.
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {R"({"track": {"length": 1, "width": 1}})", "version: expected an integer"},
      {R"({"version": 2, "track": {"length": 1, "width": 1}})", "version: 2 is not a version"},
      {R"({"version": 1})", "track: expected an object"},
      {R"({"version": 1, "track": {"length": -3, "width": 1}})",
       "track.length: expected a number above 0 and at most 100000"},
      {R"({"version": 1, "track": {"length": 1e39, "width": 1}})",
       "track.length: expected a number"},
      {R"({"version": 1, "track": {"length": 1, "width": -1e39}})",
       "track.width: expected a number"},
      {R"({"version": 1, "track": {"length": 1e30, "width": 1}})",
       "track.length: expected a number above 0 and at most 100000"},
      {R"({"version": 1, "track": {"length": 1, "width": 1000.5}})",
       "track.width: expected a number above 0 and at most 1000"},
      {R"({"version": 1, "track": {"length": 1, "width": 1}, "objects": {}})", "objects: expected"},
      {R"([1, 2])", "expected an object with a version"},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.text);
    CheckLoadsNothing(bad.text, bad.problem);
  }
}

TEST_F(LevelFile, SettingsNestedTooDeepAreRefusedWithTheFile) {
  // Deep enough to overflow the stack of any recursive copy or print of the settings.
  constexpr int kDepth = 10000;
  // The brackets balance, so the text is refused for its depth alone, 10000 against a limit of 64.
  // The fault sits in one object's settings, yet it costs the whole file, unlike a setting of the
  // wrong type.
  const std::string settings = std::string(kDepth, '[') + std::string(kDepth, ']');
  CheckLoadsNothing(R"({"version": 1, "track": {"length": 300, "width": 10}, "objects": [)"
                    R"({"kind": "Marker", "settings": {"name": )" +
                        settings + "}}]}",
                    "nested deeper than 64 levels");
}

TEST_F(LevelFile, TrackAtItsLongestAndWidestLoads) {
  // Both limits are inclusive: 100000 and 1000 load, while 1e30 and 1000.5 are refused above.
  const auto level = LoadText(R"({"version": 1, "track": {"length": 100000, "width": 1000}})");
  ASSERT_NE(level, nullptr);
  level->InitiliazeLevel();

  const auto* track = scene().Find("Level_test")->GetComponentInChildren<LevelTrack>();
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->length, 100000.0f);
  EXPECT_EQ(track->width, 1000.0f);
}

TEST_F(LevelFile, FaultsOfTrackAndObjectsAreReportedInOnePass) {
  engine::LogCapture log;
  // The missing width already makes the load fail, but the objects are still read, so both faults
  // show at once, the track's first.
  EXPECT_EQ(LoadText(R"({"version": 1, "track": {"length": 9},
                         "objects": [{"kind": "Marker", "position": 3}]})"),
            nullptr);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].text, file() + ": track.width: missing");
  EXPECT_EQ(log.lines()[1].text, file() + ": objects[0].position: expected an array of 3 numbers");
}

}  // namespace
}  // namespace game
