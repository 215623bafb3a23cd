#include "game/runner/RunnerKinds.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/SceneContract.h"
#include "tests/game/core/LevelFileTest.h"

namespace game {
namespace {

class RunnerKindsTest : public testing::LevelFileTest {
 protected:
  RunnerKindsTest() { RunnerKinds::Register(); }
};

TEST_F(RunnerKindsTest, FinishLineFromALevelFileIsATaggedTriggerAcrossTheRoad) {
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
  engine::LogCapture log;
  const auto level = LoadText(R"({
    "version": 1, "track": {"length": 300, "width": 10},
    "objects": [{"kind": "Marker"}, {"kind": "FinishLine", "settings": {"width": -2}}]
  })");
  ASSERT_NE(level, nullptr);
  level->InitiliazeLevel();
  EXPECT_EQ(scene().Find("FinishLine"), nullptr);
  EXPECT_NE(scene().Find("Marker"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           file() + ": objects[1].settings.width: expected a positive number"));
}

}  // namespace
}  // namespace game
