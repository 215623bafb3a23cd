/*
 * Forwards level events to a single process-wide backend pointer, which the public calls reach
 * through Report.
 */
#include "engine/platform/Analytics.h"

#include "engine/platform/AnalyticsBackend.h"

namespace engine {
namespace {

AnalyticsBackend* s_backend = nullptr;

void Report(LevelProgress progress, int level) {
  // The pointer is read at each call, so events reported before a backend is set are dropped, not
  // queued.
  if (s_backend != nullptr) s_backend->ReportLevel(progress, level);
}

}  // namespace

void Analytics::SetBackend(AnalyticsBackend* backend) {
  s_backend = backend;
}

AnalyticsBackend* Analytics::backend() {
  return s_backend;
}

void Analytics::LevelStarted(int level) {
  Report(LevelProgress::Started, level);
}

void Analytics::LevelCompleted(int level) {
  Report(LevelProgress::Completed, level);
}

void Analytics::LevelFailed(int level) {
  Report(LevelProgress::Failed, level);
}

}  // namespace engine
