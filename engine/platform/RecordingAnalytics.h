#pragma once

#include <vector>

#include "engine/platform/AnalyticsBackend.h"

namespace engine {

// One level report a RecordingAnalytics received.
struct LevelReport {
  LevelProgress progress = LevelProgress::Started;
  int level = 0;

  bool operator==(const LevelReport&) const = default;
};

// Sends nothing and keeps every report in order, for tests of when the game reports.
class RecordingAnalytics final : public AnalyticsBackend {
 public:
  void ReportLevel(LevelProgress progress, int level) override;

  const std::vector<LevelReport>& reports() const { return m_reports; }
  void Clear() { m_reports.clear(); }

 private:
  std::vector<LevelReport> m_reports;
};

}  // namespace engine
