#pragma once

#include "engine/platform/LevelProgress.h"

namespace engine {

// Where level progress goes: an analytics SDK, a file on desktops, or a recording for tests.
// Reached through Analytics. Main thread only.
class AnalyticsBackend {
 public:
  virtual ~AnalyticsBackend() = default;

  // level is the 1-based number the player sees. Nothing is returned: the game relies on no
  // result.
  virtual void ReportLevel(LevelProgress progress, int level) = 0;
};

}  // namespace engine
