/*
 * Loads small JSON levels through the level-file fixture and checks what the registered runner
 * kinds build from them. Good settings must give a finish line or pads with the right tag,
 * trigger, place and look. Bad settings must log an error naming the object's index and field, and
 * leave out that object alone. Each test goes the same way: LoadText parses the level,
 * InitiliazeLevel puts its objects into the scene, and the test then searches that scene. The pad
 * test also runs frames, because stripe movement can only be measured between two moments.
 */
#include "game/runner/RunnerKinds.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/SceneContract.h"
#include "game/runner/Platforms.h"
#include "tests/game/core/LevelFileTest.h"

namespace game {
namespace {

class RunnerKindsTest : public testing::LevelFileTest {
 protected:
  // The kinds must be registered before a test loads a level that names them. GoogleTest builds a
  // new fixture for each test, so Register is called again for each test in the same run.
  RunnerKindsTest() { RunnerKinds::Register(); }
};

TEST_F(RunnerKindsTest, FinishLineFromALevelFileIsATaggedTriggerAcrossTheRoad) {
  // The line's width of 8 differs from the track's 10, so the size check below is tied to the
  // object's own setting.
  const auto level = LoadText(R"({
    "version": 1, "track": {"length": 300, "width": 10},
    "objects": [{"kind": "FinishLine", "position": [0, 0, 260], "settings": {"width": 8}}]
  })");
  ASSERT_NE(level, nullptr);
  level->InitiliazeLevel();

  const engine::GameObject* line = scene().Find("FinishLine");
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->CompareTag(Tags::kFinish));
  EXPECT_EQ(line->transform().position(), glm::vec3(0, 0, 260));
  const auto* trigger = line->GetComponent<engine::BoxCollider>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->isTrigger());
  // Wider than the road it is set for, so the runner cannot pass beside it.
  EXPECT_GT(trigger->size().x, 8.0f);
}

TEST_F(RunnerKindsTest, BadWidthIsNamedAndLeavesTheLineOut) {
  // Starts capturing before the load, so the error is caught whether loading or InitiliazeLevel
  // reports it.
  engine::LogCapture log;
  // The Marker comes first to show that a bad neighbour doesn't cost a good object, and it puts
  // the bad line at index 1 in the expected message.
  const auto level = LoadText(R"({
    "version": 1, "track": {"length": 300, "width": 10},
    "objects": [{"kind": "Marker"}, {"kind": "FinishLine", "settings": {"width": -2}}]
  })");
  ASSERT_NE(level, nullptr);
  level->InitiliazeLevel();
  EXPECT_EQ(scene().Find("FinishLine"), nullptr);
  EXPECT_NE(scene().Find("Marker"), nullptr);
  EXPECT_TRUE(log.Contains(
      engine::LogLevel::Error,
      file() + ": objects[1].settings.width: expected a number above 0 and at most 1000"));
}

// How far in the world the pad's stripes moved while its texture offset went from before to
// now: the texture slides over the mesh by -offset / tiling, and the plane's u and v run along
// its local x and z, one mesh unit each.
glm::vec3 StripeTravel(const engine::Transform& panel, const engine::Material& material,
                       glm::vec2 before) {
  // Divides by the tiling on both axes, so neither may be zero. On the 20 long forward pad with
  // tiling -20, an offset change of 1 gives a slide of 0.05 along the mesh.
  const glm::vec2 slide = -(material.offset - before) / material.tiling;
  // Subtracting the transformed origin cancels the panel's position, leaving only its rotation and
  // scale in the result.
  return panel.TransformPoint({slide.x, 0.0f, slide.y}) - panel.TransformPoint(glm::vec3(0.0f));
}

TEST_F(RunnerKindsTest, PadsAreTriggersOverTheirSizeWhoseStripesRunTheirWay) {
  // Settings for one pad and what must come of them. A setting left out of the JSON is expected at
  // its default: width 4, length 6 or speedFactor 1.
  struct Case {
    const char* settings;
    // Also the key that matches a pad to its case later, so it must differ between cases.
    float z;
    Platforms::PlatformTypes type;
    float speedFactor;
    glm::vec2 size;  // width, length
    // Along the direction of travel the tiling is the pad's size on that axis, negative for
    // forward and right and positive for backward and left. Across it the tiling is 1. The right
    // pad, 3 wide, therefore has -3 on x and 1 on y.
    glm::vec2 tiling;
    glm::vec3 direction;
  };
  using Type = Platforms::PlatformTypes;
  const std::vector<Case> cases = {
      {R"({"type": "forward", "speedFactor": 2, "length": 20})",
       40.0f,
       Type::forward,
       2.0f,
       {4.0f, 20.0f},
       {1.0f, -20.0f},
       {0, 0, 1}},
      {R"({"type": "backward"})",
       80.0f,
       Type::backward,
       1.0f,
       {4.0f, 6.0f},
       {1.0f, 6.0f},
       {0, 0, -1}},
      {R"({"type": "right", "speedFactor": 1.5, "width": 3})",
       120.0f,
       Type::right,
       1.5f,
       {3.0f, 6.0f},
       {-3.0f, 1.0f},
       {1, 0, 0}},
      {R"({"type": "left", "speedFactor": 0.5, "length": 8, "width": 5})",
       160.0f,
       Type::left,
       0.5f,
       {5.0f, 8.0f},
       {5.0f, 1.0f},
       {-1, 0, 0}},
  };
  std::string objects;
  for (const Case& c : cases) {
    if (!objects.empty()) objects += ", ";
    // Whole z values survive to_string and parsing exactly, which lets the lookup below compare
    // them with !=.
    objects += R"({"kind": "Pad", "position": [1, 0, )" + std::to_string(c.z) +
               R"(], "settings": )" + c.settings + "}";
  }
  engine::LogCapture log;
  const auto level = LoadText(R"({"version": 1, "track": {"length": 300, "width": 10},
                                  "objects": [)" +
                              objects + "]}");
  ASSERT_NE(level, nullptr);
  level->InitiliazeLevel();
  RunFrames(1);  // the pads take their looks
  const std::vector<Platforms*> pads = scene().FindObjectsOfType<Platforms>();
  ASSERT_EQ(pads.size(), cases.size());
  // Holds copies of the offsets, in the order of pads, as the starting point for the movement
  // measured after the next frames.
  std::vector<glm::vec2> before;
  for (Platforms* pad : pads) {
    before.push_back(pad->gameObject().GetComponent<engine::MeshRenderer>()->material()->offset);
  }
  // Half a second at 60 frames a second, which is the rate the velocity below divides by. The
  // forward pad at factor 2 must move its stripes 1 unit in that time.
  constexpr int kFrames = 30;
  RunFrames(kFrames);
  // Covers loading, building and all the frames run so far: valid settings, including omitted
  // ones, must log nothing.
  EXPECT_EQ(log.lines().size(), 0u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    // Finds the pad by its z, so the test doesn't depend on the order FindObjectsOfType returns.
    std::size_t index = 0;
    while (index < pads.size() && pads[index]->transform().position().z != c.z) ++index;
    ASSERT_LT(index, pads.size());
    Platforms* pad = pads[index];
    EXPECT_EQ(pad->PlatformType, c.type);
    EXPECT_EQ(pad->speedFactor, c.speedFactor);
    EXPECT_TRUE(pad->gameObject().CompareTag(Tags::kPlatform));
    const auto* trigger = pad->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    // Over the whole panel and high enough that the runner cannot pass above it.
    const engine::Aabb box = trigger->worldBox().Bounds();
    // Each pad is centred on x = 1, so the default width of 4 must span -1 to 3.
    EXPECT_NEAR(box.min.x, 1.0f - c.size.x / 2.0f, 1e-4f);
    EXPECT_NEAR(box.max.x, 1.0f + c.size.x / 2.0f, 1e-4f);
    // The length runs along z whichever way the pad pushes: the forward pad at 40 with length 20
    // spans 30 to 50.
    EXPECT_NEAR(box.min.z, c.z - c.size.y / 2.0f, 1e-4f);
    EXPECT_NEAR(box.max.z, c.z + c.size.y / 2.0f, 1e-4f);
    // The box must also reach down to the road, with its lower face no higher than 0.05.
    EXPECT_LE(box.min.y, 0.05f);
    EXPECT_GE(box.max.y, 1.6f);

    auto* renderer = pad->gameObject().GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const engine::Material& material = *renderer->material();
    EXPECT_NEAR(material.tiling.x, c.tiling.x, 1e-4f);
    EXPECT_NEAR(material.tiling.y, c.tiling.y, 1e-4f);
    // The stripes move the pad's way at speedFactor world units per second, however long or
    // wide it is.
    const glm::vec3 velocity =
        StripeTravel(pad->transform(), material, before[index]) / (kFrames / 60.0f);
    EXPECT_NEAR(velocity.x, c.direction.x * c.speedFactor, 1e-3f);
    EXPECT_NEAR(velocity.y, 0.0f, 1e-3f);
    EXPECT_NEAR(velocity.z, c.direction.z * c.speedFactor, 1e-3f);
  }
}

TEST_F(RunnerKindsTest, BadPadSettingsAreNamedAndLeaveThePadOut) {
  // One faulty setting and the message it must give, without the file name that is put in front
  // when checking.
  struct Case {
    const char* settings;
    const char* error;
  };
  // The runner divides by the factor on a backward pad.
  for (
      const Case& c : {
          // Each numeric range leaves out 0 and is tried from both ends across the cases. 1e39 is
          // too large for a float, so it fails as a number before any range is mentioned.
          Case{R"({"type": "backward", "speedFactor": 0})",
               "objects[2].settings.speedFactor: expected a number above 0 and at most 10"},
          Case{R"({"speedFactor": -1.5})",
               "objects[2].settings.speedFactor: expected a number above 0 and at most 10"},
          Case{R"({"speedFactor": 11})",
               "objects[2].settings.speedFactor: expected a number above 0 and at most 10"},
          Case{R"({"speedFactor": 1e39})", "objects[2].settings.speedFactor: expected a number"},
          Case{
              R"({"type": "up"})",
              R"(objects[2].settings.type: expected one of "backward", "forward", "left", "right")"},
          Case{R"({"length": 0})",
               "objects[2].settings.length: expected a number above 0 and at most 1000"},
          Case{R"({"width": 5000})",
               "objects[2].settings.width: expected a number above 0 and at most 1000"},
      }) {
    SCOPED_TRACE(c.settings);
    engine::LogCapture log;
    // The bad pad is third, hence objects[2] in each message. The good pad at z = 50 has to
    // survive beside it.
    const auto level = LoadText(R"({"version": 1, "track": {"length": 300, "width": 10},
      "objects": [{"kind": "Marker"}, {"kind": "Pad", "position": [0, 0, 50]},
                  {"kind": "Pad", "position": [0, 0, 90], "settings": )" +
                                std::string(c.settings) + "}]}");
    ASSERT_NE(level, nullptr);
    level->InitiliazeLevel();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file() + ": " + c.error));
    const std::vector<Platforms*> pads = scene().FindObjectsOfType<Platforms>();
    ASSERT_EQ(pads.size(), 1u);
    EXPECT_EQ(pads[0]->transform().position().z, 50.0f);
    // The cases share one scene, so a pad left behind would make the next case count two.
    // Destroying the parent removes the whole object that holds the pad, and the frame after it
    // lets the removal finish.
    for (Platforms* pad : pads) scene().Destroy(pad->transform().parent()->gameObject());
    RunFrames(1);
    engine::Resources::UnloadAll();
  }
}

}  // namespace
}  // namespace game
