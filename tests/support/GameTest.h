#pragma once

#include <memory>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/RecordingHaptics.h"
#include "game/core/SingletonRegistry.h"
#include "tests/support/EngineTest.h"

namespace game::testing {

// A headless application with an empty scene for game behaviours, recording what the game asks
// of the sound device and of the haptics layer. The game's singletons are reachable again,
// although earlier tests quit their applications.
class GameTest : public engine::testing::EngineTest {
 protected:
  GameTest() {
    SingletonRegistry::BeginRun();
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    audio = backend.get();
    app->SetAudioBackend(std::move(backend));
    engine::Haptics::SetBackend(&haptics);
  }
  ~GameTest() override { engine::Haptics::SetBackend(nullptr); }

  // Owned by the application.
  engine::RecordingAudioBackend* audio;
  engine::RecordingHaptics haptics;
};

}  // namespace game::testing
