/*
 * Loads obstacles and traps from level text, then checks the objects they become and the reports
 * for settings that are out of range or unknown. A test wraps its entries with Level, reads them
 * with LoadText and calls InitiliazeLevel, which puts the objects into the fixture's scene. From
 * there it looks objects up by name and reads the fields of their components. Problems are matched
 * by their message text, so the wording is part of what is tested.
 */
#include "game/combat/CombatKinds.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/ObstacleMovement.h"
#include "game/combat/ObstacleRL.h"
#include "game/combat/Obstacles.h"
#include "game/combat/Traps.h"
#include "game/core/SceneContract.h"
#include "tests/game/core/LevelFileTest.h"

namespace game {
namespace {

class CombatKindsTest : public testing::LevelFileTest {
 protected:
  // GoogleTest builds a new fixture for each test, so the kinds are registered before the test
  // body loads a level that names them.
  CombatKindsTest() { CombatKinds::Register(); }

  // The object of that name placed by the level itself, not a moving obstacle's model.
  const engine::GameObject* Placed(std::string_view name) {
    for (const auto& object : scene().objects()) {
      // A match needs a parent that is itself at the top of the scene. The saw's model has its
      // moving obstacle in between, so it is passed over even when the name fits. Objects with no
      // parent are passed over too, and null comes back when nothing matches.
      const engine::Transform* parent = object->transform().parent();
      if (object->name() == name && parent && parent->parent() == nullptr) {
        return object.get();
      }
    }
    return nullptr;
  }
};

TEST_F(CombatKindsTest, ObstaclesFromALevelFileAreTaggedCountingTriggersWithTheirSettings) {
  const auto level = LoadText(Level(R"(
    {"kind": "Obstacle", "position": [-2.5, 0, 150], "settings": {"model": "wall", "width": 5}},
    {"kind": "Obstacle", "position": [0, 0, 230],
     "settings": {"model": "spike", "health": 2, "hasIdleMovement": true,
                  "target": [3, 0, 0], "targetTime": 1.5}},
    {"kind": "MovingObstacle", "position": [0, 0, 320],
     "settings": {"model": "saw", "destroyOnHit": false, "crossSeconds": 3}})"));
  ASSERT_NE(level, nullptr);
  level->InitiliazeLevel();

  for (const char* name : {"Wall", "Spike", "Saw"}) {
    SCOPED_TRACE(name);
    // The saw slides under its moving obstacle.
    const engine::GameObject* model =
        std::string_view(name) == "Saw" ? scene().Find(name) : Placed(name);
    // An ASSERT leaves the test at once, so past this loop the wall and the spike are known to be
    // there and are used without another check.
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->CompareTag(Tags::kObstacle));
    const auto* volume = model->GetComponent<engine::BoxCollider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isTrigger());
    EXPECT_NE(model->GetComponent<Obstacles>(), nullptr);
  }
  const engine::GameObject* wall = Placed("Wall");
  EXPECT_EQ(wall->transform().position(), glm::vec3(-2.5f, 0, 150));
  EXPECT_FLOAT_EQ(wall->GetComponent<engine::BoxCollider>()->size().x, 5.0f);
  // The wall's entry has no movement settings, so it gets no ObstacleMovement at all, not one that
  // stands idle.
  EXPECT_EQ(wall->GetComponent<ObstacleMovement>(), nullptr);

  const engine::GameObject* spike = Placed("Spike");
  EXPECT_EQ(spike->GetComponent<Obstacles>()->ObstacleHealth, 2);
  const auto* swing = spike->GetComponent<ObstacleMovement>();
  ASSERT_NE(swing, nullptr);
  EXPECT_TRUE(swing->hasIdleMovement);
  EXPECT_EQ(swing->target, glm::vec3(3, 0, 0));
  EXPECT_FLOAT_EQ(swing->targetTime, 1.5f);

  const engine::GameObject* moving = scene().Find("MovingObstacle");
  ASSERT_NE(moving, nullptr);
  const auto* slider = moving->GetComponent<ObstacleRL>();
  ASSERT_NE(slider, nullptr);
  EXPECT_TRUE(slider->Saw);
  EXPECT_FALSE(slider->Wall || slider->Spike);
  EXPECT_FLOAT_EQ(slider->crossSeconds, 3.0f);
  // destroyOnHit is written on the moving obstacle but lands on the Obstacles component of its
  // saw.
  EXPECT_FALSE(slider->SawObs->GetComponent<Obstacles>()->DestroyOnHit);
}

// One input and the problem text it must lead to. In one test settings holds the kind and settings
// of an entry, in the other a bare steps array, so each test adds its own wrapping.
struct BadSetting {
  std::string settings;
  std::string problem;
};

TEST_F(CombatKindsTest, BadSettingsAreNamedAndLeaveTheirObstacleOut) {
  // Ranges are checked even without the switch that goes with them: movementTimeX -1 fails with no
  // hasHitMovement. Ease names are case-sensitive, so "linear" fails, and the texts quote just the
  // start of the list of names. 1e39 is past the largest float, about 3.4e38, and is reported as
  // no number, without a range. Steps are named by an index that starts at 0.
  const std::vector<BadSetting> cases = {
      {R"("kind": "Obstacle", "settings": {"hasHitMovement": true, "movementTimeX": 0})",
       "movementTimeX: expected a number above 0 and at most 600"},
      {R"("kind": "Obstacle", "settings": {"movementTimeX": -1})",
       "movementTimeX: expected a number above 0 and at most 600"},
      {R"("kind": "Obstacle", "settings": {"targetTime": 0})",
       "targetTime: expected a number above 0 and at most 600"},
      {R"("kind": "Obstacle", "settings": {"health": 0})",
       "health: expected a whole number from 1 to 1000"},
      {R"("kind": "Obstacle", "settings": {"health": 5000})",
       "health: expected a whole number from 1 to 1000"},
      {R"("kind": "Obstacle", "settings": {"model": "cube"})",
       R"(model: expected one of "wall", "spike", "saw")"},
      {R"("kind": "Obstacle", "settings": {"width": -2})",
       "width: expected a number above 0 and at most 40"},
      {R"("kind": "Obstacle", "settings": {"movementSpeedZ": 1e9})",
       "movementSpeedZ: expected a number from 0 to 1000"},
      {R"("kind": "MovingObstacle", "settings": {"crossSeconds": 0})",
       "crossSeconds: expected a number above 0 and at most 600"},
      {R"("kind": "MovingObstacle", "settings": {"sideOffset": -3})",
       "sideOffset: expected a number from 0 to 50"},
      {R"("kind": "Trap", "settings": {"steps": [{"mode": "spin"}]})",
       R"(steps[0].mode: expected one of "rotate", "move", "explode")"},
      {R"("kind": "Trap", "settings": {"steps": [{"ease": "Linear"}, {"ease": "Wobbly"}]})",
       R"(steps[1].ease: expected one of "Linear", "InSine", "OutSine")"},
      {R"("kind": "Trap", "settings": {"steps": [{"ease": "linear"}]})",
       R"(steps[0].ease: expected one of "Linear")"},
      {R"("kind": "Trap", "settings": {"steps": [{"ease": 99}]})",
       "steps[0].ease: expected a whole number from 1 to 35"},
      {R"("kind": "Trap", "settings": {"steps": [{"ease": 0}]})",
       "steps[0].ease: expected a whole number from 1 to 35"},
      {R"("kind": "Trap", "settings": {"steps": [{"time": -1}]})",
       "steps[0].time: expected a number from 0 to 600"},
      {R"("kind": "Trap", "settings": {"steps": [{}, {"delay": 1e39}]})",
       "steps[1].delay: expected a number"},
      {R"("kind": "Trap", "settings": {"steps": [{"target": [1, 0]}]})",
       "steps[0].target: expected an array of 3 numbers"},
      {R"("kind": "Trap", "settings": {"steps": [3]})", "steps[0]: expected an object"},
      {R"("kind": "Trap", "settings": {"steps": {"mode": "move"}})", "steps: expected an array"},
      {R"("kind": "Trap", "settings": {"startDelay": -0.5})",
       "startDelay: expected a number from 0 to 600"},
  };
  for (const BadSetting& c : cases) {
    SCOPED_TRACE(c.settings);
    CheckLeftOut(c.settings, c.problem, {"Wall", "MovingObstacle", "Trap"});
  }
}

TEST_F(CombatKindsTest, TrapFromALevelFileSwingsItsModelThroughItsSteps) {
  // The capture has to exist before the load, since the warnings are logged while the level is
  // read.
  engine::LogCapture log;
  const auto level = LoadText(Level(R"(
    {"kind": "Trap", "position": [0, 0, 380],
     "settings": {"model": "spike", "health": 2, "offset": [3, 0, 0], "startDelay": 0.25,
                  "steps": [{"mode": "rotate", "target": [0, 180, 0], "time": 1, "ease": 1},
                            {"mode": "rotate", "target": [0, -180, 0], "time": 1,
                             "ease": "InOutSine", "delay": 0.5},
                            {"mode": "explode"}]}})"));
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  level->InitiliazeLevel();

  const engine::GameObject* root = scene().Find("Trap");
  ASSERT_NE(root, nullptr);
  const auto* trap = root->GetComponent<Traps>();
  ASSERT_NE(trap, nullptr);
  EXPECT_FLOAT_EQ(trap->startDelay, 0.25f);
  // A wrong count must stop the test here, as the lines below index Phases up to 2.
  ASSERT_EQ(trap->Phases.size(), 3u);
  const Phase& swing = trap->Phases[0];
  EXPECT_EQ(swing.mode, Phase::Mode::Rotate);
  EXPECT_EQ(swing.vector, glm::vec3(0, 180, 0));
  // An ease may be given as a number or a name: 1 is Linear, and the next step uses the name
  // InOutSine.
  EXPECT_EQ(swing.easeType, engine::Ease::Linear);
  EXPECT_FLOAT_EQ(swing.delay, 0.0f);
  EXPECT_EQ(trap->Phases[1].easeType, engine::Ease::InOutSine);
  EXPECT_FLOAT_EQ(trap->Phases[1].delay, 0.5f);
  EXPECT_EQ(trap->Phases[2].mode, Phase::Mode::Explode);
  EXPECT_FLOAT_EQ(trap->Phases[2].time, 1.0f) << "the default";
  EXPECT_EQ(trap->Phases[2].easeType, engine::kDefaultEase);

  const engine::GameObject* spike = scene().Find("Spike");
  ASSERT_NE(spike, nullptr);
  EXPECT_EQ(&spike->transform().parent()->gameObject(), root);
  EXPECT_TRUE(spike->CompareTag(Tags::kObstacle));
  EXPECT_EQ(spike->GetComponent<Obstacles>()->ObstacleHealth, 2);
  // Half a swing about the pivot puts the spike on the other side of the road.
  RunFrames(1 + 15 + 61);
  // At 60 frames a second, 1 frame starts the trap, 15 cover the delay of 0.25 seconds and 61 the
  // swing of 1 second. Turning the offset [3, 0, 0] by 180 degrees about y gives [-3, 0, 0], and z
  // stays at the trap's 380. The next step waits 0.5 seconds, so the spike is at rest here.
  EXPECT_NEAR(spike->transform().position().x, -3.0f, 0.1f);
  EXPECT_NEAR(spike->transform().position().z, 380.0f, 0.1f);
}

TEST_F(CombatKindsTest, ATrapLoopThatDoesNotMoveBackToItsStartIsWarnedAbout) {
  // A step without a mode is a move. In the first case 4 - 3 leaves 1 on x; in the second the
  // rotate step's 90 degrees stay out of the sum, which leaves the 2 on y.
  const std::vector<BadSetting> cases = {
      {R"([{"target": [4, 0, 0]}, {"target": [-3, 0, 0]}])",
       "objects[0].settings.steps: the move steps add up to [1, 0, 0], not [0, 0, 0]"},
      {R"([{"target": [0, 2, 0]}, {"mode": "rotate", "target": [0, 90, 0]}])",
       "objects[0].settings.steps: the move steps add up to [0, 2, 0], not [0, 0, 0]"},
  };
  for (const BadSetting& c : cases) {
    SCOPED_TRACE(c.settings);
    engine::LogCapture log;
    const auto level =
        LoadText(Level(R"({"kind": "Trap", "settings": {"steps": )" + c.settings + "}}"));
    ASSERT_NE(level, nullptr) << "a drifting trap still loads";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.problem));
    engine::Resources::UnloadAll();
  }
  // Loops that come back, or end in an explode step before they can repeat, load quietly.
  for (const char* steps : {R"([{"target": [4, 0, 0]}, {"target": [-4, 0, 0]}])",
                            R"([{"target": [4, 0, 0]}, {"mode": "explode"}])"}) {
    // 4 - 4 comes to 0 on x, while the second list still sums to 4 and is let off for its explode
    // step.
    SCOPED_TRACE(steps);
    engine::LogCapture log;
    ASSERT_NE(
        LoadText(Level(R"({"kind": "Trap", "settings": {"steps": )" + std::string(steps) + "}}")),
        nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    engine::Resources::UnloadAll();
  }
}

}  // namespace
}  // namespace game
