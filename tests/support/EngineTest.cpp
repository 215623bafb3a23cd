/*
 * Sets up the application over the fixture's temporary folder and shuts it down in the destructor
 * body, while that folder still exists.
 */
#include "tests/support/EngineTest.h"

namespace engine::testing {

EngineTest::EngineTest() {
  ApplicationOptions options;
  options.dataDirectory = dataDirectory.path();
  options.assetsDirectory = SNAKELOCKS_ASSETS_DIR;
  options.fixedFrameSeconds = kFrameSeconds;
  options.seed = 1;
  app = std::make_unique<Application>(std::move(options));
  app->LoadScene({});
}

EngineTest::~EngineTest() {
  app->Shutdown();
}

}  // namespace engine::testing
