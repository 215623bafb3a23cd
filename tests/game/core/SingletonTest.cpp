/*
 * Checks how Instance finds or makes a manager. One placed in the scene is found and goes with
 * that scene; a missing one gets a holder object named after its type, which survives reloads.
 * After the application quits, Instance gives null with a warning, and once a new run has begun it
 * still gives null while no scene runs.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/DPManager.h"
#include "game/core/EX_GameManager.h"
#include "game/core/Singleton.h"
#include "tests/game/core/GameSceneTest.h"

namespace game {
namespace {

// Asks for its own Instance while it wakes, as managers that reach each other do.
class Reentrant : public Singleton<Reentrant> {
 public:
  // Instance must already know the new object while its Awake runs; otherwise this call would find
  // none and set about making another.
  void Awake() override { seenInAwake = Instance(); }
  Reentrant* seenInAwake = nullptr;
};

int HoldersNamed(const engine::Scene& scene, std::string_view name) {
  int count = 0;
  for (const auto& object : scene.objects()) count += object->name() == name ? 1 : 0;
  return count;
}

class SingletonAccess : public testing::GameSceneTest {};

TEST_F(SingletonAccess, MissingManagerGetsOneHolderThatSurvivesReloads) {
  // The game scene places every manager; a scene without one shows the holder.
  app->LoadScene([](engine::Scene&) {});
  DPManager* first = DPManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "DPManager (Singleton)");

  Reload();
  EXPECT_EQ(DPManager::Instance(), first);
  EXPECT_EQ(HoldersNamed(scene(), "DPManager (Singleton)"), 1);
}

TEST_F(SingletonAccess, ManagerPlacedInTheSceneIsFoundAndGoesWithIt) {
  LoadGame();
  const EX_GameManager* placed = EX_GameManager::Instance();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->gameObject().name(), "GameManager");
  // The id is kept as a number because the reload destroys the manager that placed points to.
  const int placedId = placed->GetInstanceID();

  Reload();
  const EX_GameManager* reloaded = EX_GameManager::Instance();
  ASSERT_NE(reloaded, nullptr);
  EXPECT_NE(reloaded->GetInstanceID(), placedId);
  EXPECT_EQ(HoldersNamed(scene(), "EX_GameManager (Singleton)"), 0);
}

TEST_F(SingletonAccess, AwakeOfANewInstanceReachesItself) {
  Reentrant* made = Reentrant::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->seenInAwake, made);
  EXPECT_EQ(made->gameObject().name(), "Reentrant (Singleton)");
}

TEST_F(SingletonAccess, AfterQuitInstanceIsNullWithAWarning) {
  LoadGame();
  ASSERT_NE(EX_GameManager::Instance(), nullptr);
  app->Shutdown();

  engine::LogCapture log;
  EXPECT_EQ(EX_GameManager::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "[Singleton] Instance 'EX_GameManager' already destroyed. Returning "
                           "null."));

  // BeginRun lifts the quit state, so this null comes without a second warning and the count stays
  // at 1.
  SingletonRegistry::BeginRun();
  EXPECT_EQ(EX_GameManager::Instance(), nullptr) << "no scene runs, so there is nothing to find";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace game
