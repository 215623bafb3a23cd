#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "tests/support/TempDirectory.h"

namespace engine::testing {

// A headless application with frames of exactly 1/60 s, a fixed seed, the repository's assets
// and a data folder of its own, with an empty scene to build in.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  EngineTest();
  ~EngineTest() override;

  Scene& scene() { return app->scene(); }
  void RunFrames(int count = 1) { app->RunFrames(count); }

  TempDirectory dataDirectory;
  std::unique_ptr<Application> app;
};

}  // namespace engine::testing
