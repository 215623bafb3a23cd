#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/EX_GameManager.h"
#include "game/runner/PlayerController.h"
#include "game/scene/GameManagers.h"
#include "tests/game/core/GameSceneTest.h"

namespace game {
namespace {

template <class T>
int InstancesOf(const engine::Scene& scene) {
  int count = 0;
  for (const auto& object : scene.objects()) {
    for (const auto& component : object->components()) {
      count += dynamic_cast<const T*>(component.get()) != nullptr ? 1 : 0;
    }
  }
  return count;
}

// The game scene as the program builds it, through a won level and two reloads.
class Composition : public testing::GameSceneTest {
 protected:
  // Every manager type once, on the object the scene gave it, and no holder that Instance made
  // because the scene lacked one.
  void ExpectEveryManagerOnce() {
    GameManagers::ForEachType([this]<class T>() {
      EXPECT_EQ(InstancesOf<T>(scene()), 1) << GameManagers::ObjectName<T>();
      EXPECT_TRUE(HasObject(GameManagers::ObjectName<T>())) << GameManagers::ObjectName<T>();
    });
    for (const auto& object : scene().objects()) {
      EXPECT_FALSE(object->name().ends_with(" (Singleton)")) << object->name();
    }
  }

  // Starts play and puts the runner on the finish road's lead-in: the first wall she does not
  // break stops her, and the level is won 1.5 s later.
  void PlayToAWin() {
    EX_GameManager& manager = *EX_GameManager::Instance();
    manager.StartGame();
    PlayerController& runner = *manager.player;
    const glm::vec3 at = runner.transform().position();
    runner.transform().SetPosition({at.x, at.y, kNearRoadEnd});
    for (int frame = 0; frame < kFramesToWin && manager.state != EX_GameManager::STATE::Win;
         ++frame) {
      RunFrames(1);
    }
    EXPECT_EQ(manager.state, EX_GameManager::STATE::Win);
  }

  // Level 1's finish road starts at 470; its first wall stands at 485.
  static constexpr float kNearRoadEnd = 478.0f;
  static constexpr int kFramesToWin = 10 * 60;
};

TEST_F(Composition, EveryManagerOnceAfterAWinAndTwoReloads) {
  engine::LogCapture log;
  LoadGame();
  ExpectEveryManagerOnce();
  PlayToAWin();
  for (int reload = 0; reload < 2; ++reload) {
    Reload();
    ExpectEveryManagerOnce();
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace game
