#pragma once

namespace engine {

class AnalyticsBackend;

// The game's analytics calls: Analytics::LevelStarted(3). With no backend set nothing happens.
// Main thread only.
class Analytics {
 public:
  // Not owned; null: events go nowhere. The application sets it at start-up and clears it
  // before destroying the backend.
  static void SetBackend(AnalyticsBackend* backend);
  static AnalyticsBackend* backend();

  // level: the 1-based level number, as the level label shows it.
  static void LevelStarted(int level);
  static void LevelCompleted(int level);
  static void LevelFailed(int level);
};

}  // namespace engine
