#pragma once

#include <string_view>

#include "engine/core/Scene.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/RecordingAnalytics.h"
#include "engine/platform/RecordingHaptics.h"
#include "game/core/SingletonRegistry.h"
#include "game/scene/GameScene.h"
#include "tests/support/EngineTest.h"

namespace game::testing {

// A headless application that records analytics and haptics; LoadGame builds the game scene,
// after the test has set the preferences it wants.
class GameSceneTest : public engine::testing::EngineTest {
 protected:
  GameSceneTest() {
    // Earlier tests quit their applications, which shut the singletons down.
    SingletonRegistry::BeginRun();
    engine::Analytics::SetBackend(&analytics);
    engine::Haptics::SetBackend(&haptics);
  }
  ~GameSceneTest() override {
    engine::Analytics::SetBackend(nullptr);
    engine::Haptics::SetBackend(nullptr);
  }

  void LoadGame() {
    app->LoadScene([](engine::Scene& s) { BuildGameScene(s); });
  }
  // Reload at the end of the next frame, as the game's controls do it.
  void Reload() {
    scene().RequestReload();
    RunFrames(1);
  }
  bool HasObject(std::string_view name) { return scene().Find(name) != nullptr; }

  engine::RecordingAnalytics analytics;
  engine::RecordingHaptics haptics;
};

}  // namespace game::testing
