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
#include "game/core/SceneContract.h"
#include "tests/game/core/LevelFileTest.h"

namespace game {
namespace {

class CombatKindsTest : public testing::LevelFileTest {
 protected:
  CombatKindsTest() { CombatKinds::Register(); }

  // A level whose only objects are the given entries.
  static std::string Level(const std::string& objects) {
    return R"({"version": 1, "track": {"length": 500, "width": 10}, "objects": [)" + objects + "]}";
  }
  // The object of that name placed by the level itself, not a moving obstacle's model.
  const engine::GameObject* Placed(std::string_view name) {
    for (const auto& object : scene().objects()) {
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
  EXPECT_FALSE(slider->SawObs->GetComponent<Obstacles>()->DestroyOnHit);
}

struct BadSetting {
  std::string settings;
  std::string problem;
};

TEST_F(CombatKindsTest, BadSettingsAreNamedAndLeaveTheirObstacleOut) {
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
  };
  for (const BadSetting& c : cases) {
    SCOPED_TRACE(c.settings);
    engine::LogCapture log;
    const auto level = LoadText(Level(R"({"kind": "Marker"}, {)" + c.settings + "}"));
    ASSERT_NE(level, nullptr);
    level->InitiliazeLevel();
    EXPECT_NE(scene().Find("Marker"), nullptr);
    for (const char* name : {"Wall", "MovingObstacle"}) EXPECT_EQ(scene().Find(name), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, file() + ": objects[1].settings." + c.problem));
    engine::Resources::UnloadAll();
    scene().Destroy(*scene().Find("Marker"));
    RunFrames(1);
  }
}

}  // namespace
}  // namespace game
